#pragma once
// The asset catalogue: every baked file of the build's asset folder (from its manifest)
// and every object template registered from code, by address, label and type. Loads are
// asynchronous and complete on a later frame; loaded assets are shared and counted, and
// dropped when the last handle is released.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/System.h"

namespace engine {

struct LocationsOperation {
  std::vector<AssetLocation> result;
  bool done = false;
  long long requestedFrame = 0;
  Event<> completed;
  bool keepWaiting() const { return !done; }
};

class AssetCatalog : public System {
 public:
  using Loader = std::function<LoadedAsset(const AssetLocation&, std::string& error)>;

  AssetCatalog();
  static AssetCatalog& Current();

  // Reads <assetDir>/manifest.json. Bad entries are logged and skipped; returns false
  // when the manifest itself is missing or unreadable.
  bool LoadManifest(const std::string& assetDir);
  const std::string& assetDir() const { return _assetDir; }
  void Add(AssetLocation location);
  void RegisterTemplate(const std::string& address, std::vector<std::string> labels,
                        std::function<GameObject*(Transform*)> build);
  // Teaches the catalogue to load a type ("Sprite", "AudioClip", …).
  void RegisterLoader(const std::string& type, Loader loader);

  // Locations with a label (and of a type, unless empty), in catalogue order.
  std::vector<AssetLocation> Locations(const std::string& label, const std::string& type = "") const;
  std::shared_ptr<LocationsOperation> LoadResourceLocationsAsync(const std::string& label, const std::string& type);
  const AssetLocation* Find(const std::string& address) const;
  std::size_t Count() const { return _locations.size(); }

  AssetHandle LoadAsync(const AssetLocation& location);
  AssetHandle LoadAsync(const std::vector<AssetLocation>& locations);
  AssetHandle LoadAsync(const std::string& address);
  // Loads at once (resources by path, start-up documents).
  LoadedAsset LoadNow(const AssetLocation& location, std::string& error);
  template <typename T>
  std::shared_ptr<T> LoadNow(const std::string& address) {
    const AssetLocation* l = Find(address);
    if (!l) return nullptr;
    std::string error;
    LoadedAsset a = LoadNow(*l, error);
    if (!a.value || a.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(a.value);
  }

  // Resources shipped under the asset folder's "Resources/": by path without extension,
  // or every file under a folder.
  std::vector<AssetLocation> ResourcesAt(const std::string& pathWithoutExtension, const std::string& type = "") const;
  std::vector<AssetLocation> ResourcesUnder(const std::string& folder, const std::string& type = "") const;

  void Release(LoadOperation& op);
  // Forgets cached assets that no live handle holds and gives the memory they and the
  // screens before freed back to the system (called after every change of screen).
  int UnloadUnusedAssets();
  std::size_t CachedCount() const { return _cache.size(); }
  // Addresses of the loaded assets someone still holds (a handle, or any shared pointer
  // to the asset), sorted: what a screen left behind shows here after it has gone.
  std::vector<std::string> HeldAddresses() const;

  void AfterRoutines(float dt, float unscaledDt) override;

 private:
  struct Cached {
    LoadedAsset asset;
    int refs = 0;
  };
  void Complete(LoadOperation& op);
  LoadedAsset LoadFresh(const AssetLocation& l, std::string& error);
  struct Shared {
    std::weak_ptr<void> value;
    std::type_index type = typeid(void);
  };
  std::unordered_map<std::string, Shared> _shared;  // loaded assets still held by someone
  std::string RelativePath(const AssetLocation& l) const;

  std::string _assetDir;
  std::vector<AssetLocation> _locations;
  std::unordered_map<std::string, std::size_t> _byAddress;
  std::map<std::string, Loader> _loaders;
  std::unordered_map<std::string, std::function<GameObject*(Transform*)>> _templates;
  std::unordered_map<std::string, Cached> _cache;
  std::vector<std::shared_ptr<LoadOperation>> _pending;
  std::vector<std::shared_ptr<LocationsOperation>> _pendingLocations;
};

}  // namespace engine
