/*
 * Fills each category with the names of the picture templates found under its folder, and finds
 * default thumbnails by those names.
 */
#include "app/games/painting/PaintingLevel_Scriptable.h"

#include "engine/assets/AssetCatalog.h"

namespace PaintingGame {

std::shared_ptr<engine::Sprite> PaintingLevelUIInfo::ImageOf(const std::string& picture) const {
  for (const auto& s : levelImage)
    if (s && s->name == picture) return s;
  return nullptr;
}

void PaintingLevel_Scriptable::LoadResources() {
  engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
  for (PaintingLevelUIInfo& category : PaintingLevelUI) {
    const std::string folder = category.Path + "/";
    // The slash in folder keeps out neighbours such as "Mix2/Bear" when Path is "Mix"; "Mix/Bear"
    // is stored as "Bear".
    for (const engine::AssetLocation& l : catalog.Locations(category.Path, engine::AssetTypeName<engine::ObjectTemplate>::value))
      if (l.address.rfind(folder, 0) == 0) category.levels.push_back(l.address.substr(folder.size()));
  }
  catalog.UnloadUnusedAssets();
}

}  // namespace PaintingGame
