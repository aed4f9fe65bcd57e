#pragma once
// The plugin's loader on the asset catalogue: indexes, per label, the locations of one
// asset type, then loads the first location of a type whose address contains a name.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/plugin/Log.h"
#include "app/util/addressables/AssetTypeNames.h"
#include "engine/assets/AssetCatalog.h"

namespace VedeZerEdodoz {

class AddressableAssetHandler {
 public:
  // (label, catalogue type) in the order to index them.
  using LabelTable = std::vector<std::pair<std::string, std::string>>;

  explicit AddressableAssetHandler(LabelTable labelAndTypes);

  template <typename T>
  engine::AssetHandle Load(const std::string& assetName) {
    return LoadOne(Kavu::AddressablesHelper::CatalogTypeOf<T>(), assetName);
  }
  template <typename T>
  engine::AssetHandle Load(const std::vector<std::string>& assetNames) {
    return LoadMany(Kavu::AddressablesHelper::CatalogTypeOf<T>(), assetNames);
  }

  bool HasIndexed(const std::string& type) const { return _iResorucesLocations.count(type) > 0; }

 private:
  void IndexNext(std::size_t i);
  engine::AssetHandle LoadOne(const std::string& type, const std::string& assetName);
  engine::AssetHandle LoadMany(const std::string& type, const std::vector<std::string>& assetNames);

  LabelTable _labels;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // answers may outlive the handler
  std::map<std::string, std::vector<engine::AssetLocation>> _iResorucesLocations;
};

}  // namespace VedeZerEdodoz
