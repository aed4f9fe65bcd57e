#pragma once
// Loads what the salon ships under the asset folder's "Resources/" by path without
// extension ("Sounds/camera click", "BG/NailSalon bg 2"); null (logged) when missing.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace nails {

template <typename T>
std::shared_ptr<T> LoadResource(const std::string& path, const std::string& type) {
  auto* world = engine::World::CurrentOrNull();
  if (!world) return nullptr;
  auto& catalog = world->GetSystem<engine::AssetCatalog>();
  for (const auto& location : catalog.ResourcesAt(path, type)) {
    std::string error;
    engine::LoadedAsset asset = catalog.LoadNow(location, error);
    if (asset.value && asset.type == std::type_index(typeid(T)))
      return std::static_pointer_cast<T>(asset.value);
  }
  engine::Log::Warning("Resource " + path + " is missing");
  return nullptr;
}

}  // namespace nails
