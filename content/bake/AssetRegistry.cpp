/*
 * Turns each kind of asset into a uniform BakeEntry whose writer holds all it needs to make the
 * file later. The Register methods choose the type, folder and cost, then hand the entry to Add,
 * the one place that checks and stores it. Add keeps addresses and paths unique, which lets the
 * baker run writers side by side without two of them aiming at the same file.
 */
#include "content/bake/AssetRegistry.h"

#include <algorithm>
#include <memory>

#include "content/bake/FileBytes.h"
#include "content/bake/FilmBake.h"
#include "content/bake/PictureBake.h"
#include "content/bake/SoundBake.h"
#include "engine/core/Log.h"

namespace content::bake {
namespace {

// Addresses may start with "/" the way the game asks for them; files never do.
std::string FileNameFor(const std::string& address) {
  // Strips leading slashes only, so "/a/b.png" becomes "a/b.png". The entry's address keeps its
  // slash.
  std::string name = address;
  while (!name.empty() && name.front() == '/') name.erase(name.begin());
  return name;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Accepts only plain "/" separated names, so joining the path to the asset folder cannot climb out
// of it. Backslashes are refused because some platforms treat them as separators.
bool SafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // Using <= lets a trailing slash be caught: for "a/" the second round starts at 2, the length,
  // and finds an empty part.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

bool AssetRegistry::RegisterPicture(const std::string& address, Labels labels, PictureSize size,
                                    DrawPicture draw, SpriteSettings sprite) {
  BakeEntry e;
  e.address = address;
  e.labels = std::move(labels);
  e.type = "Sprite";
  e.path = "Sprites/" + FileNameFor(address);
  e.size = size;
  e.sprite = sprite;
  // Integer division adds one for each full 200000 pixels: 512 x 512 costs 2 and 1024 x 1024 costs
  // 6. Cost affects only the order in which jobs start.
  e.cost = 1 + size.width * size.height / 200000;
  e.write = [size, draw = std::move(draw)](const std::string& file, std::string& error) {
    return RenderPng(size, draw, file, error);
  };
  return Add(std::move(e));
}

bool AssetRegistry::RegisterTexture(const std::string& address, Labels labels, PictureSize size,
                                    DrawPicture draw) {
  BakeEntry e;
  e.address = address;
  e.labels = std::move(labels);
  e.type = "Texture2D";
  e.path = "Textures/" + FileNameFor(address);
  e.size = size;
  e.cost = 1 + size.width * size.height / 200000;
  e.write = [size, draw = std::move(draw)](const std::string& file, std::string& error) {
    return RenderPng(size, draw, file, error);
  };
  return Add(std::move(e));
}

bool AssetRegistry::RegisterSound(const std::string& address, Labels labels, SynthSound synth) {
  BakeEntry e;
  e.address = address;
  e.labels = std::move(labels);
  e.type = "AudioClip";
  e.path = "Audios/" + FileNameFor(address);
  e.cost = 3;  // a voice waits for a child process; music renders many seconds
  std::string name = FileNameFor(address);
  e.write = [name, synth = std::move(synth)](const std::string& file, std::string& error) {
    // A missing synth function becomes an empty sample list here, because calling an empty
    // std::function would throw.
    return WriteMonoWav(name, synth ? synth() : std::vector<float>{}, kSoundSampleRate, file, error);
  };
  return Add(std::move(e));
}

bool AssetRegistry::RegisterText(const std::string& address, Labels labels, std::string text) {
  BakeEntry e;
  e.address = address;
  e.labels = std::move(labels);
  e.type = "TextAsset";
  // The ending is matched case-sensitively, so "Category.json" goes to "Json/Category.json" while
  // "A.JSON" would go under "Text/".
  e.path = (EndsWith(address, ".json") ? "Json/" : "Text/") + FileNameFor(address);
  e.write = [text = std::move(text)](const std::string& file, std::string& error) {
    return WriteFileText(file, text, error);
  };
  return Add(std::move(e));
}

bool AssetRegistry::RegisterVideo(const std::string& address, Labels labels, const std::string& path,
                                  VideoSpec film) {
  BakeEntry e;
  e.address = address;
  e.labels = std::move(labels);
  e.type = "VideoClip";
  e.path = path;
  // This refers into film, so the facts below must be read before film is moved from. 300 frames
  // at 30 per second give a duration of 10 seconds; a frame rate of zero gives 0 instead of a
  // division by zero.
  const auto& s = film.settings;
  e.film = FilmFacts{s.width, s.height, static_cast<double>(s.frameRate),
                     s.frameRate > 0 ? static_cast<double>(film.frameCount) / s.frameRate : 0.0};
  e.cost = 1000;
  // std::function needs a copyable callable, and sharing the film means copies of the writer do
  // not copy the film's own data.
  auto shared = std::make_shared<const VideoSpec>(std::move(film));
  e.write = [shared](const std::string& file, std::string& error) { return WriteFilm(*shared, file, error); };
  return Add(std::move(e));
}

bool AssetRegistry::Add(BakeEntry entry) {
  if (entry.address.empty() || !entry.write) {
    engine::Log::Error("Bake: asset \"" + entry.address + "\" has no address or no writer, skipped");
    return false;
  }
  if (Find(entry.address)) {
    engine::Log::Error("Bake: asset address registered twice, the second is skipped: " + entry.address);
    return false;
  }
  if (!SafeRelativePath(entry.path)) {
    engine::Log::Error("Bake: asset \"" + entry.address +
                       "\" has a path outside the asset folder: " + entry.path);
    return false;
  }
  // Distinct addresses can still lead to one file: "/a.png" and "a.png" both map to
  // "Sprites/a.png" when registered as pictures.
  bool pathTaken =
      std::any_of(_entries.begin(), _entries.end(), [&](const BakeEntry& e) { return e.path == entry.path; });
  if (pathTaken) {
    engine::Log::Error("Bake: asset \"" + entry.address +
                       "\" would overwrite another asset's file: " + entry.path);
    return false;
  }
  _entries.push_back(std::move(entry));
  return true;
}

// A linear search that returns null when nothing matches. The pointer refers into the vector, so a
// later successful Add may invalidate it.
const BakeEntry* AssetRegistry::Find(const std::string& address) const {
  auto it = std::find_if(_entries.begin(), _entries.end(),
                         [&](const BakeEntry& e) { return e.address == address; });
  return it == _entries.end() ? nullptr : &*it;
}

}  // namespace content::bake
