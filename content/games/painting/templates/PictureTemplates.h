#pragma once
// The pictures as object templates: a painting picture (every part paintable, its
// outline on top) and a colouring-book picture (every part a black silhouette to tap).
#include <string>

#include "content/games/painting/PaintingPictureList.h"

namespace engine {
class AssetCatalog;
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::painting {

// "PaintingGames/Levels/Mix" for the category "MixAnimals": the folder of its pictures.
std::string CategoryPath(const std::string& category);
std::string PicturePath(const games::painting::PaintPicture& picture);  // folder + "/" + name

engine::GameObject* BuildPaintPicture(engine::Transform* parent, const games::painting::PaintPicture& picture);
engine::GameObject* BuildTapPicture(engine::Transform* parent, const games::painting::PaintPicture& picture);

void RegisterPictureTemplates(engine::AssetCatalog& catalog);

}  // namespace content::templates::painting
