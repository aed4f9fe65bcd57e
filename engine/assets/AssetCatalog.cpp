/*
 * Keeps a list of asset locations, filled from a JSON manifest and from templates registered in
 * code, and loads the assets they describe on request. The async calls start no thread: they queue
 * an operation, and AfterRoutines completes it in a later frame, loading right there in the frame
 * loop. A load goes through the loader registered for the location's type. Two maps keyed by
 * address share the results: _cache owns assets and counts the finished loads using them, while
 * _shared only watches, so an asset still held elsewhere is found again after its last Release.
 */
#include "engine/assets/AssetCatalog.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Compares whole path components, so "a/../b" is refused while "a..b/c" passes. Backslashes are
// refused outright because they would not split into components here.
bool SafeRelative(const std::string& p) {
  if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
  for (const auto& part : fs::path(p))
    if (part == "..") return false;
  return true;
}

// False only when the file cannot be opened, and `out` is then untouched. An empty file succeeds
// with empty text.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  out = ss.str();
  return true;
}

// The dot must come after the last slash, so "v1.2/icon" stays whole while "v1.2/icon.png" becomes
// "v1.2/icon". Only the last extension goes: "a.tar.gz" gives "a.tar".
std::string StripExtension(const std::string& p) {
  auto slash = p.rfind('/');
  auto dot = p.rfind('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash) ? p.substr(0, dot) : p;
}
}  // namespace

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
  if (!build) return nullptr;
  return World::Current().Instantiate(build, parent);
}

// A loader reports failure by filling `error` and returning an empty LoadedAsset; Complete tells
// success from failure by the value alone.
AssetCatalog::AssetCatalog() {
  RegisterLoader("TextAsset", [](const AssetLocation& l, std::string& error) {
    auto t = std::make_shared<TextAsset>();
    t->name = fs::path(l.address).stem().string();
    if (!ReadFile(l.path, t->text)) {
      error = "cannot read " + l.path;
      return LoadedAsset{};
    }
    return LoadedAsset{t, typeid(TextAsset)};
  });
  RegisterLoader("AudioClip", [](const AssetLocation& l, std::string& error) {
    auto clip = audio::LoadWavFile(l.path);
    if (!clip) {
      error = "cannot decode " + l.path;
      return LoadedAsset{};
    }
    return LoadedAsset{std::const_pointer_cast<audio::AudioClip>(clip), typeid(audio::AudioClip)};
  });
  RegisterLoader("GameObject", [this](const AssetLocation& l, std::string& error) {
    auto it = _templates.find(l.address);
    if (it == _templates.end()) {
      error = "no template registered for " + l.address;
      return LoadedAsset{};
    }
    // The builder is copied, so registering the address again does not change a template that is
    // already loaded.
    auto t = std::make_shared<ObjectTemplate>(ObjectTemplate{l.address, it->second});
    return LoadedAsset{t, typeid(ObjectTemplate)};
  });
}

AssetCatalog& AssetCatalog::Current() { return World::Current().GetSystem<AssetCatalog>(); }

// False when the manifest as a whole is unusable. Bad entries are skipped one by one and the
// result is still true.
bool AssetCatalog::LoadManifest(const std::string& assetDir) {
  _assetDir = assetDir;
  std::string text;
  std::string file = assetDir + "/manifest.json";
  if (!ReadFile(file, text)) {
    Log::Error("Asset manifest missing: " + file);
    return false;
  }
  // With exceptions switched off, a syntax error comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("Asset manifest is not valid JSON: " + file);
    return false;
  }
  // Accepts both {"assets": [...]} and a bare array at the top level.
  const nlohmann::json& list = doc.is_object() && doc.contains("assets") ? doc["assets"] : doc;
  if (!list.is_array()) {
    Log::Error("Asset manifest has no asset list: " + file);
    return false;
  }
  _locations.reserve(_locations.size() + list.size());
  int skipped = 0;
  for (const auto& e : list) {
    // is_object has to come first, since value() throws on anything else. A missing key yields
    // null, which fails is_string just as a wrong type does.
    if (!e.is_object() || !e.value("address", nlohmann::json()).is_string() ||
        !e.value("type", nlohmann::json()).is_string() || !e.value("path", nlohmann::json()).is_string()) {
      ++skipped;
      continue;
    }
    std::string rel = e["path"].get<std::string>();
    if (!SafeRelative(rel)) {
      Log::Error("Asset manifest entry leaves the asset folder, skipped: " + rel);
      continue;
    }
    AssetLocation l;
    l.address = e["address"].get<std::string>();
    l.type = e["type"].get<std::string>();
    l.path = assetDir + "/" + rel;
    if (auto it = e.find("labels"); it != e.end() && it->is_array())
      for (const auto& lab : *it)
        if (lab.is_string()) l.labels.push_back(lab.get<std::string>());
    l.meta = e.dump();
    Add(std::move(l));
  }
  if (skipped) Log::Warning("Asset manifest: " + std::to_string(skipped) + " malformed entries skipped");
  return true;
}

// The last location added for an address wins. It takes over the old one's slot, so the indices
// held in _byAddress stay right and the listing order does not change.
void AssetCatalog::Add(AssetLocation location) {
  auto it = _byAddress.find(location.address);
  if (it != _byAddress.end()) {
    _locations[it->second] = std::move(location);
    return;
  }
  // Read before the push, so the size is the index the new element is about to get.
  _byAddress[location.address] = _locations.size();
  _locations.push_back(std::move(location));
}

void AssetCatalog::RegisterTemplate(const std::string& address, std::vector<std::string> labels,
                                    std::function<GameObject*(Transform*)> build) {
  _templates[address] = std::move(build);
  // The empty path makes LoadFresh skip its file check, as a template has no file.
  Add({address, std::move(labels), "GameObject", "", ""});
}

void AssetCatalog::RegisterLoader(const std::string& type, Loader loader) { _loaders[type] = std::move(loader); }

std::vector<AssetLocation> AssetCatalog::Locations(const std::string& label, const std::string& type) const {
  std::vector<AssetLocation> out;
  for (const auto& l : _locations) {
    if (!type.empty() && l.type != type) continue;
    if (std::find(l.labels.begin(), l.labels.end(), label) != l.labels.end()) out.push_back(l);
  }
  return out;
}

// The answer is worked out now and only delivered later, so locations added in between are not in
// it.
std::shared_ptr<LocationsOperation> AssetCatalog::LoadResourceLocationsAsync(const std::string& label,
                                                                             const std::string& type) {
  auto op = std::make_shared<LocationsOperation>();
  op->result = Locations(label, type);
  op->requestedFrame = World::Current().clock().frameCount();
  _pendingLocations.push_back(op);
  return op;
}

// The pointer leads into _locations and may dangle once Add has grown the vector; copy the
// location to keep it.
const AssetLocation* AssetCatalog::Find(const std::string& address) const {
  auto it = _byAddress.find(address);
  return it == _byAddress.end() ? nullptr : &_locations[it->second];
}

AssetHandle AssetCatalog::LoadAsync(const AssetLocation& location) { return LoadAsync(std::vector{location}); }

AssetHandle AssetCatalog::LoadAsync(const std::vector<AssetLocation>& locations) {
  auto op = std::make_shared<LoadOperation>();
  op->locations = locations;
  op->requestedFrame = World::Current().clock().frameCount();
  _pending.push_back(op);
  return AssetHandle(op);
}

AssetHandle AssetCatalog::LoadAsync(const std::string& address) {
  if (const AssetLocation* l = Find(address)) return LoadAsync(*l);
  auto op = std::make_shared<LoadOperation>();
  // The empty type marks an unknown address. Complete turns it into a failure, so the caller hears
  // of it the same way and at the same time as any other result.
  op->locations.push_back({address, {}, "", "", ""});
  op->requestedFrame = World::Current().clock().frameCount();
  _pending.push_back(op);
  return AssetHandle(op);
}

// Lookups go by address alone: while an asset is held, a location replaced through Add still
// yields the old one.
LoadedAsset AssetCatalog::LoadNow(const AssetLocation& l, std::string& error) {
  if (auto it = _cache.find(l.address); it != _cache.end()) return it->second.asset;
  // Everyone who asks for the same picture while someone still holds it shares one copy
  // (one texture, not one per image that shows it).
  if (auto it = _shared.find(l.address); it != _shared.end())
    if (auto alive = it->second.value.lock()) return LoadedAsset{alive, it->second.type};
  LoadedAsset loaded = LoadFresh(l, error);
  // Failures are not remembered, so the next request tries the loader again.
  if (loaded.value) _shared[l.address] = {loaded.value, loaded.type};
  return loaded;
}

LoadedAsset AssetCatalog::LoadFresh(const AssetLocation& l, std::string& error) {
  auto loader = _loaders.find(l.type);
  if (loader == _loaders.end()) {
    error = "no loader for type '" + l.type + "' (" + l.address + ")";
    return {};
  }
  if (!l.path.empty() && !fs::exists(l.path)) {
    error = "asset file is gone: " + l.path;
    return {};
  }
  try {
    return loader->second(l, error);
  } catch (const std::exception& ex) {
    error = std::string("loading ") + l.address + " threw: " + ex.what();
    return {};
  }
}

// Pushes one result per location, empty on failure, because Release pairs the two lists by index.
// One failure fails the operation, yet the assets that did load stay counted and usable; `error`
// keeps the last message. An empty list counts as failed.
void AssetCatalog::Complete(LoadOperation& op) {
  bool allGood = !op.locations.empty();
  for (const auto& l : op.locations) {
    std::string error;
    LoadedAsset a;
    if (l.type.empty()) {
      error = "no asset at address " + l.address;
    } else {
      a = LoadNow(l, error);
    }
    if (a.value) {
      auto& c = _cache[l.address];
      c.asset = a;
      // Counted per location, so an address listed twice adds two, which Release takes off again.
      ++c.refs;
    } else {
      allGood = false;
      op.error = error;
      Log::Error("Asset load failed: " + error);
    }
    op.results.push_back(a);
  }
  op.status = allGood ? AsyncStatus::Succeeded : AsyncStatus::Failed;
  op.done = true;
  op.completed.Invoke();
  // One-shot: the listeners (which hold handles, and so the operation itself) go now, or
  // the operation and its assets would keep each other alive for the whole run.
  op.completed.Clear();
}

// Works once per operation; a second call would otherwise take away another load's count. With two
// loads of one address refs is 2: the first release leaves 1, the second reaches 0 and erases the
// entry.
void AssetCatalog::Release(LoadOperation& op) {
  if (op.released) return;
  op.released = true;
  if (!op.done) return;  // nothing counted yet; the pending load drops itself
  for (std::size_t i = 0; i < op.locations.size(); ++i) {
    if (i >= op.results.size() || !op.results[i].value) continue;
    auto it = _cache.find(op.locations[i].address);
    if (it != _cache.end() && --it->second.refs <= 0) _cache.erase(it);
  }
  op.results.clear();
}

// Returns the number of _cache entries dropped; expired _shared entries are swept too but not
// counted.
int AssetCatalog::UnloadUnusedAssets() {
  int n = 0;
  for (auto it = _cache.begin(); it != _cache.end();) {
    if (it->second.refs <= 0) {
      it = _cache.erase(it);
      ++n;
    } else {
      ++it;
    }
  }
  for (auto it = _shared.begin(); it != _shared.end();)
    it = it->second.value.expired() ? _shared.erase(it) : std::next(it);
  // What the last screen's pictures and sounds freed goes back to the system now, rather
  // than staying in the heap's free lists until something else fits there.
  malloc_trim(0);
  return n;
}

// Includes assets whose loads were all released but which something still holds.
std::vector<std::string> AssetCatalog::HeldAddresses() const {
  std::vector<std::string> out;
  for (const auto& [address, shared] : _shared)
    if (!shared.value.expired()) out.push_back(address);
  for (const auto& [address, cached] : _cache)
    if (!_shared.count(address)) out.push_back(address);
  std::sort(out.begin(), out.end());
  return out;
}

// With "data" as the asset folder, "data/Resources/a.png" gives "Resources/a.png". Other paths,
// such as a template's empty one, come back unchanged.
std::string AssetCatalog::RelativePath(const AssetLocation& l) const {
  if (l.path.size() > _assetDir.size() + 1 && l.path.compare(0, _assetDir.size(), _assetDir) == 0)
    return l.path.substr(_assetDir.size() + 1);
  return l.path;
}

// `p` carries no extension, so "ui/icon" finds both icon.png and icon.wav; `type` narrows that
// down.
std::vector<AssetLocation> AssetCatalog::ResourcesAt(const std::string& p, const std::string& type) const {
  std::vector<AssetLocation> out;
  std::string want = "Resources/" + p;
  for (const auto& l : _locations)
    if ((type.empty() || l.type == type) && StripExtension(RelativePath(l)) == want) out.push_back(l);
  return out;
}

std::vector<AssetLocation> AssetCatalog::ResourcesUnder(const std::string& folder, const std::string& type) const {
  std::vector<AssetLocation> out;
  std::string prefix = "Resources/" + folder;
  // Without the closing slash, "ui" would also match "Resources/uikit/a.png". An empty folder
  // already ends in one and matches everything under Resources, subfolders included.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  for (const auto& l : _locations)
    if ((type.empty() || l.type == type) && RelativePath(l).compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

void AssetCatalog::AfterRoutines(float, float) {
  long long frame = World::Current().clock().frameCount();
  // Listeners may queue new requests while this loop runs, so it walks a list of its own and the
  // member starts out empty.
  auto locs = std::move(_pendingLocations);
  _pendingLocations.clear();
  for (auto& op : locs) {
    // A request made in frame 7 is put back during frame 7 and completes in frame 8, so callers
    // can add listeners after the call returns.
    if (op->requestedFrame >= frame) {
      _pendingLocations.push_back(op);
      continue;
    }
    op->done = true;
    op->completed.Invoke();
    op->completed.Clear();
  }
  auto loads = std::move(_pending);
  _pending.clear();
  for (auto& op : loads) {
    // Released while waiting: dropped without loading, and its listeners are not called.
    if (op->released) continue;
    if (op->requestedFrame >= frame) {
      _pending.push_back(op);
      continue;
    }
    Complete(*op);
  }
}

}  // namespace engine
