/*
 * Builds scene objects in code for the popping games, with their pictures and sounds looked up by
 * address in the current asset catalogue. World sprites and the backdrop share one sprite builder,
 * and the backdrop then sizes its texture from the screen bounds. Tabs go on a canvas the caller
 * has already made, and their toggles share one group. A missing sound or texture is logged and
 * comes back as null, so callers must be ready for that.
 */
#include "content/games/popping/templates/PoppingTemplateKit.h"

#include <algorithm>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/common/PixelExactBackdrop.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace content::templates::popping {

using namespace engine;
namespace kit = content::ui;

namespace {
constexpr float kTabSize = 190;   // canvas units: a big, easy target
constexpr float kTabPitch = 230;
constexpr float kTabRowTop = 170;  // below the frame's upper panel
}  // namespace

std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return kit::Picture(address); }

// An empty `picture` skips the lookup and leaves the renderer without a sprite, so the caller can
// set one afterwards.
SpriteRenderer* SpriteObject(Transform& parent, const std::string& name, const std::string& picture, int order,
                             Vec3 position) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(position);
  auto* sr = go->AddComponent<SpriteRenderer>();
  if (!picture.empty()) sr->SetSprite(Picture(picture));
  sr->SetSortingOrder(order);
  return sr;
}

std::shared_ptr<Sprite> TextureSprite(const std::string& address, float pixelsPerUnit) {
  auto texture = AssetCatalog::Current().LoadNow<Texture2D>(address);
  if (!texture) {
    Log::Warning("Texture " + address + " is missing");
    return nullptr;
  }
  // The asset was found but holds no texture to draw, so this null is returned without a warning.
  if (!texture->texture()) return nullptr;
  return Sprite::Create(texture->texture(), {}, {0.5f, 0.5f}, pixelsPerUnit);
}

SpriteRenderer* Backdrop(Transform& parent, const std::string& texture) {
  SpriteRenderer* sr = SpriteObject(parent, "Backdrop", "", -1000, {0, 0, 5});
  // As tall as the screen, whatever the texture's height.
  if (std::shared_ptr<Sprite> picture = TextureSprite(texture, 1)) {
    // Pixels per unit is the picture's height over the screen's full height in world units. With a
    // half height of 5, a picture 1000 pixels tall gets 100 and so stands 10 units tall.
    picture->pixelsPerUnit = picture->rect.height / (2 * ScreenBoundsManager::GetScreenHalfHeight());
    sr->SetSprite(std::move(picture));
  }
  sr->gameObject().AddComponent<PixelExactBackdrop>();
  // The pictures are 3:4; a screen wider than that stretches them a little.
  const float pictureHalfWidth = ScreenBoundsManager::GetScreenHalfHeight() * 0.75f;
  // With half height 5 the picture's half width is 3.75, so a screen half width of 5 gives about
  // 1.33. Narrower screens are held at 1, and the picture's sides run past the edges. The scale
  // applies to both axes, which keeps the proportions but pushes the top and bottom off a wide
  // screen.
  const float stretch = std::max(1.0f, ScreenBoundsManager::GetScreenHalfWidth() / pictureHalfWidth);
  sr->transform().SetLocalScale({stretch, stretch, 1});
  return sr;
}

Canvas* GameCanvas(Transform& parent, const std::string& name, int sortingOrder, const std::string& layer) {
  Canvas* canvas = kit::CanvasRoot(&parent, name, sortingOrder);
  // Drawn by the game camera, so it sorts with the game's sprites and the frame.
  if (Camera* camera = Camera::main()) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
  }
  canvas->SetSortingLayerName(layer);
  return canvas;
}

// `pictures` needs at least as many entries as `names`, since it is indexed without a check. A
// `chosen` outside the list starts every tab off.
Transform* TabRow(Canvas& canvas, const std::vector<std::string>& names, const std::vector<std::string>& pictures,
                  int chosen) {
  const float width = kTabPitch * static_cast<float>(names.size());
  RectTransform* row = kit::Rect(canvas.transform(), "Tabs", {}, {width, kTabSize});
  kit::PinTo(row, {0.5f, 1});
  row->SetAnchoredPosition({0, -kTabRowTop});
  auto* group = row->gameObject().AddComponent<ToggleGroup>();
  for (size_t i = 0; i < names.size(); ++i) {
    // Centres the tabs on the row: three of them land at -230, 0 and 230.
    const Vec2 at{(static_cast<float>(i) - (static_cast<float>(names.size()) - 1) / 2) * kTabPitch, 0};
    engine::Image* face = kit::Image(*row, names[i], at, {kTabSize, kTabSize}, pictures[i]);
    auto* toggle = face->gameObject().AddComponent<Toggle>();
    engine::Image* ring = kit::Image(face->transform(), "Chosen", {}, {kTabSize * 1.12f, kTabSize * 1.12f},
                                     "PopTabRing.png");
    // The ring is larger than the face, so it takes no raycasts and the tap area stays the face's
    // own.
    ring->SetRaycastTarget(false);
    toggle->SetTargetGraphic(face);
    toggle->SetGraphic(ring);
    toggle->toggleTransition = Toggle::ToggleTransition::None;
    // The starting state is set without notifying, so building the row does not report a tab
    // change.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == chosen);
    toggle->SetGroup(group);
  }
  return row;
}

}  // namespace content::templates::popping
