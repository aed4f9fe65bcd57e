/*
 * Builds an index from asset type to catalogue locations, then serves loads from it by matching
 * part of an address. The constructor starts the indexing, and each label's answer requests the
 * next. A load asked for before its type is indexed logs an error and returns an empty handle.
 */
#include "app/plugin/AddressableAssetHandler.h"

namespace VedeZerEdodoz {

AddressableAssetHandler::AddressableAssetHandler(LabelTable labelAndTypes) : _labels(std::move(labelAndTypes)) {
  IndexNext(0);
}

// One label at a time, each answer arriving on a later frame, as the catalogue gives it.
void AddressableAssetHandler::IndexNext(std::size_t i) {
  if (i >= _labels.size()) return;
  auto [label, type] = _labels[i];
  auto op = engine::AssetCatalog::Current().LoadResourceLocationsAsync(label, type);
  // Lets the listener notice that the handler is gone before it touches this.
  std::weak_ptr<bool> alive = _alive;
  // The listener lives on the operation, so it holds it weakly (else neither ever goes).
  std::weak_ptr<engine::LocationsOperation> weak = op;
  op->completed.Add([this, alive, weak, type = type, i] {
    auto op = weak.lock();
    if (!op || alive.expired()) return;
    // There is one entry per type, so a later label with the same type replaces the earlier
    // locations.
    _iResorucesLocations[type] = op->result;
    IndexNext(i + 1);
  });
}

engine::AssetHandle AddressableAssetHandler::LoadOne(const std::string& type, const std::string& assetName) {
  auto it = _iResorucesLocations.find(type);
  if (it == _iResorucesLocations.end()) {
    Log::PrintError("No label found: " + type);
    return {};
  }
  for (const auto& l : it->second) {
    // A substring match where the first hit wins: "cat" also matches an address containing
    // "catalog".
    if (l.address.find(assetName) == std::string::npos) continue;
    Log::Print("Loading asset: " + l.address);
    return engine::AssetCatalog::Current().LoadAsync(l);
  }
  Log::PrintError("No asset found: " + assetName);
  return {};
}

engine::AssetHandle AddressableAssetHandler::LoadMany(const std::string& type,
                                                      const std::vector<std::string>& assetNames) {
  auto it = _iResorucesLocations.find(type);
  if (it == _iResorucesLocations.end()) {
    Log::PrintError("No label found: " + type);
    return {};
  }
  std::vector<engine::AssetLocation> picked;
  // Takes every match, not just the first, in the order of the names. A location matching two
  // names is listed twice, and a name without a match adds nothing and is not logged.
  for (const auto& name : assetNames)
    for (const auto& l : it->second)
      if (l.address.find(name) != std::string::npos) picked.push_back(l);
  return engine::AssetCatalog::Current().LoadAsync(picked);
}

}  // namespace VedeZerEdodoz
