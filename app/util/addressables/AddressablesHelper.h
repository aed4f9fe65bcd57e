#pragma once
// The utility library's label-indexed loader: made once by Init (the splash screen does
// it), it calls back with the loaded asset, returns a wait object for routines, and
// releases its loads when the next scene is unloaded unless asked to keep them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/util/addressables/AssetTypeNames.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

namespace Kavu::AddressablesHelper {

// Keeps a routine waiting while `_isLoading` is true.
class WaitForAddressablesHelper {
 public:
  bool keepWaiting() const { return _isLoading; }
  void StopWaiting() { _isLoading = false; }

 private:
  bool _isLoading = true;
};

class AddressablesHelper {
 public:
  using LabelTable = std::vector<std::pair<std::string, std::string>>;

  static void Init(LabelTable labelAndTypes);
  static AddressablesHelper* Instance();
  static const std::shared_ptr<WaitForAddressablesHelper>& WaitForInit();

  template <typename T>
  static std::shared_ptr<WaitForAddressablesHelper> LoadAsset(const std::string& assetName,
                                                              std::function<void(std::shared_ptr<T>)> onComplete,
                                                              bool doNotDestroyOnLoad) {
    auto* self = Instance();
    if (!self) return nullptr;
    auto handle = self->Start(CatalogTypeOf<T>(), assetName);
    if (!handle) return nullptr;
    auto wait = std::make_shared<WaitForAddressablesHelper>();
    handle->OnCompleted([wait, onComplete, doNotDestroyOnLoad](const engine::AssetHandle& h) {
      if (onComplete) onComplete(h.Result<T>());
      wait->StopWaiting();
      if (!doNotDestroyOnLoad) AsyncOperationHandles().push_back(h);
    });
    return wait;
  }

  static void OnSceneUnloaded();
  static std::vector<engine::AssetHandle>& AsyncOperationHandles();

 private:
  explicit AddressablesHelper(LabelTable labels) : _labels(std::move(labels)) {}
  void IndexNext(std::size_t i);
  std::optional<engine::AssetHandle> Start(const std::string& type, const std::string& assetName);

  LabelTable _labels;
  std::map<std::string, std::vector<engine::AssetLocation>> _iResourcesLocations;
  static std::unique_ptr<AddressablesHelper>& Slot();
};

}  // namespace Kavu::AddressablesHelper
