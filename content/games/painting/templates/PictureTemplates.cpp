/*
 * Turns picture descriptions into object trees: one sprite per part, sorted by its index, and an
 * outline above them. The painting and the tapping variant share the same placement of parts but
 * differ in scale, in the component each part carries and in where the outline hangs. The
 * registration at the end ties each picture's address to a function that builds it under a given
 * parent.
 */
#include "content/games/painting/templates/PictureTemplates.h"

#include "app/games/painting/ColoringGame_ColorTap.h"
#include "app/games/painting/ColoringGame_Manager.h"
#include "app/games/painting/Paintable.h"
#include "content/games/painting/templates/PaintingTemplateKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace content::templates::painting {

using namespace engine;
using games::painting::PaintPicture;

namespace {
constexpr Color kInk{0.26f, 0.2f, 0.38f, 1};  // the painting's outline: a soft dark plum
// Parts take their index as order, starting at 0, so the outline stays above them as long as a
// picture has no more than 50 parts.
constexpr int kOutlineOrder = 50;
constexpr float kPaintScale = 1.1f;  // the easel's picture, a little over the canvas's 5.12 units
constexpr float kTapScale = 1.42f;
// Where a part cut to its box sits on the picture's canvas, in the picture's units.
Vec3 PartPlace(const PaintPicture& picture, int part) {
  using namespace games::painting;
  // The box counts pixels from the top left with y going down, while the result counts units from
  // the canvas centre with y going up, hence the swapped signs. A box centred three quarters
  // across and one quarter down lands a quarter of kPictureWorldSize to the right and the same
  // distance up.
  PixelBox box = PartBox(picture, part, kPartPixels);
  const float unit = kPictureWorldSize / kPartPixels, c = kPartPixels / 2.0f;
  return {(box.x + box.w / 2.0f - c) * unit, (c - box.y - box.h / 2.0f) * unit, 0};
}

}  // namespace

std::string CategoryPath(const std::string& category) {
  // The match is on the exact spelling; a category that is not one of these two becomes the folder
  // name unchanged.
  if (category == "MixAnimals") return "PaintingGames/Levels/Mix";
  if (category == "vehicals") return "PaintingGames/Levels/Vehicles";
  return "PaintingGames/Levels/" + category;
}

std::string PicturePath(const PaintPicture& picture) { return CategoryPath(picture.category) + "/" + picture.name; }

GameObject* BuildPaintPicture(Transform* parent, const PaintPicture& picture) {
  GameObject* root = GameObject::Create(picture.name, parent);
  root->transform().SetLocalScale({kPaintScale, kPaintScale, 1});
  for (int i = 0; i < static_cast<int>(picture.parts.size()); ++i) {
    SpriteRenderer* part = WorldSprite(&root->transform(), picture.parts[i].name,
                                       games::painting::PartAddress(picture, i), PartPlace(picture, i), i);
    part->gameObject().AddComponent<PaintingGame::Paintable>();
  }
  SpriteRenderer* outline =
      WorldSprite(&root->transform(), "Outline", games::painting::OutlineAddress(picture), {}, kOutlineOrder);
  outline->SetColor(kInk);
  return root;
}

GameObject* BuildTapPicture(Transform* parent, const PaintPicture& picture) {
  GameObject* root = GameObject::Create(picture.name, parent);
  root->transform().SetLocalScale({kTapScale, kTapScale, 1});
  root->transform().SetLocalPosition({0, 0.9f, 0});
  SpriteRenderer* first = nullptr;
  for (int i = 0; i < static_cast<int>(picture.parts.size()); ++i) {
    SpriteRenderer* part = WorldSprite(&root->transform(), picture.parts[i].name,
                                       games::painting::PartAddress(picture, i), PartPlace(picture, i), i);
    part->SetColor(Color::Black());
    part->gameObject().AddComponent<ColoringGame_ColorTap>();
    // Remembers the part that will carry the outline. A picture without parts leaves this null and
    // gets no outline.
    if (!first) first = part;
  }
  // Only parts are direct children (the game counts them); the white lines ride on the first.
  if (first) {
    // The outline inherits the first part's offset, so the opposite offset brings it back to the
    // picture's centre: under a part at (1.2, -0.5) it sits at (-1.2, 0.5).
    Vec3 back = first->transform().localPosition() * -1.0f;
    WorldSprite(&first->transform(), "Outline", games::painting::OutlineAddress(picture), back, kOutlineOrder);
  }
  return root;
}

void RegisterPictureTemplates(AssetCatalog& catalog) {
  for (const PaintPicture& p : games::painting::PaintPictures()) {
    // This is the address of the list's own element, as p is a reference. The builder keeps only
    // the pointer, so the list must stay in place for as long as the catalogue may call it.
    const PaintPicture* pic = &p;
    catalog.RegisterTemplate(PicturePath(p), {CategoryPath(p.category)},
                             [pic](Transform* parent) { return BuildPaintPicture(parent, *pic); });
  }
  const auto& ring = games::painting::TapPictures();
  for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
    const PaintPicture* pic = ring[i];
    // The address depends only on the position in the list, so reordering TapPictures changes
    // which picture an address gives.
    catalog.RegisterTemplate(ColoringGame_Manager::PictureAddress(i), {"GamePrefabs"},
                             [pic](Transform* parent) { return BuildTapPicture(parent, *pic); });
  }
}

}  // namespace content::templates::painting
