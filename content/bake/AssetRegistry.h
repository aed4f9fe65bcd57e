#pragma once
// The list of every file asset the build bakes. Each asset is one registration line: an
// address, its labels and a function that makes it. Nothing is drawn or synthesised until
// the baker runs, so registering is cheap and a test can build its own small registry.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "content/bake/BakeEntry.h"
#include "content/bake/SpriteSettings.h"
#include "content/bake/VideoSpec.h"

namespace content::bake {

// Draws onto a cleared (fully transparent) width x height canvas; y runs downwards.
using DrawPicture = std::function<void(cairo_t* cr, int width, int height)>;
// Mono samples in [-1, 1] at AssetRegistry::kSoundSampleRate.
using SynthSound = std::function<std::vector<float>()>;

class AssetRegistry {
 public:
  // Every baked sound is mono 16-bit at this rate.
  static constexpr int kSoundSampleRate = 44100;

  // A PNG under "Sprites/", typed "Sprite" with its density, pivot and borders.
  bool RegisterPicture(const std::string& address, Labels labels, PictureSize size, DrawPicture draw,
                       SpriteSettings sprite = {});
  // A PNG under "Textures/", typed "Texture2D" (backgrounds, masks: no sprite cut).
  bool RegisterTexture(const std::string& address, Labels labels, PictureSize size, DrawPicture draw);
  // A WAV under "Audios/", typed "AudioClip".
  bool RegisterSound(const std::string& address, Labels labels, SynthSound synth);
  // A document under "Json/" (or "Text/" when it is not JSON), typed "TextAsset".
  bool RegisterText(const std::string& address, Labels labels, std::string text);
  // An MP4 at `path` (relative to the asset folder), typed "VideoClip".
  bool RegisterVideo(const std::string& address, Labels labels, const std::string& path, VideoSpec film);

  // Adds a ready-made entry. Refused, with a log line, when the address is taken, the
  // path leaves the asset folder or is already used, or the entry has no writer.
  bool Add(BakeEntry entry);

  // In registration order, which is also the manifest's order.
  const std::vector<BakeEntry>& Entries() const { return _entries; }
  const BakeEntry* Find(const std::string& address) const;

 private:
  std::vector<BakeEntry> _entries;
};

}  // namespace content::bake
