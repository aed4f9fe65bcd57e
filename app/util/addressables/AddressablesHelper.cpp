/*
 * Builds lists of asset locations per type from a table of label and type pairs, then answers load
 * requests by searching those lists. Init creates the single instance and starts a chain of
 * asynchronous lookups, one table row after another; the wait object is let go when the rows run
 * out. Start refuses requests until then. The handles in the shared list are released when a scene
 * is unloaded.
 */
#include "app/util/addressables/AddressablesHelper.h"

#include "engine/core/World.h"

namespace Kavu::AddressablesHelper {

namespace {
std::shared_ptr<WaitForAddressablesHelper>& InitWait() {
  static std::shared_ptr<WaitForAddressablesHelper> w;
  return w;
}
}  // namespace

std::unique_ptr<AddressablesHelper>& AddressablesHelper::Slot() {
  static std::unique_ptr<AddressablesHelper> instance;
  return instance;
}

std::vector<engine::AssetHandle>& AddressablesHelper::AsyncOperationHandles() {
  static std::vector<engine::AssetHandle> handles;
  return handles;
}

void AddressablesHelper::Init(LabelTable labelAndTypes) {
  Slot().reset(new AddressablesHelper(std::move(labelAndTypes)));
  // The wait object must exist before IndexNext runs, because with an empty table that call stops
  // the waiting at once.
  InitWait() = std::make_shared<WaitForAddressablesHelper>();
  AsyncOperationHandles().clear();
  engine::World::Current().sceneUnloaded.Add([](engine::Scene&) { OnSceneUnloaded(); });
  Slot()->IndexNext(0);
}

AddressablesHelper* AddressablesHelper::Instance() {
  if (!Slot()) engine::Log::Error("AddressablesHelper is not initialized. Call AddressablesHelper.Init() first.");
  return Slot().get();
}

const std::shared_ptr<WaitForAddressablesHelper>& AddressablesHelper::WaitForInit() { return InitWait(); }

void AddressablesHelper::IndexNext(std::size_t i) {
  if (i >= _labels.size()) {
    InitWait()->StopWaiting();
    return;
  }
  auto [label, type] = _labels[i];
  auto op = engine::AssetCatalog::Current().LoadResourceLocationsAsync(label, type);
  AddressablesHelper* self = this;
  // The listener lives on the operation, so it holds it weakly (else neither ever goes).
  std::weak_ptr<engine::LocationsOperation> weak = op;
  op->completed.Add([self, weak, label = label, type = type, i] {
    auto op = weak.lock();
    if (!op || Slot().get() != self) return;  // gone, or a later Init replaced this one
    // An empty result is logged and the chain goes on, so a label without assets does not hold up
    // the remaining rows.
    if (op->result.empty()) {
      engine::Log::Error("No resource locations found for " + label);
    } else {
      auto& list = self->_iResourcesLocations[type];
      // Rows that share a type add to one list, in table order, and duplicates stay.
      list.insert(list.end(), op->result.begin(), op->result.end());
    }
    self->IndexNext(i + 1);
  });
}

std::optional<engine::AssetHandle> AddressablesHelper::Start(const std::string& type, const std::string& assetName) {
  if (InitWait() && InitWait()->keepWaiting()) {
    engine::Log::Error(
        "AddressablesHelper is not initialized yet. Wait for AddressablesHelper.WaitForInit before loading assets.");
    return std::nullopt;
  }
  auto it = _iResourcesLocations.find(type);
  if (it == _iResourcesLocations.end()) {
    engine::Log::Error("No asset found of type: " + type);
    return std::nullopt;
  }
  // The match is a case-sensitive substring and the first hit wins: asking for Car returns RedCar
  // if that is listed earlier.
  for (const auto& l : it->second)
    if (l.address.find(assetName) != std::string::npos) return engine::AssetCatalog::Current().LoadAsync(l);
  engine::Log::Error("No asset found matching: " + assetName);
  return std::nullopt;
}

void AddressablesHelper::OnSceneUnloaded() {
  for (auto& h : AsyncOperationHandles())
    if (h.IsValid()) h.Release();
  AsyncOperationHandles().clear();
}

}  // namespace Kavu::AddressablesHelper
