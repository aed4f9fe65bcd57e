/*
 * Shared helpers that the painting builders use to load sounds and pictures, place sprites in the
 * world and animate button presses. Backdrop builds on WorldSprite, which in turn gets its sprite
 * through Picture, so a change to either reaches every sprite placed this way. A sound that cannot
 * be loaded is logged and returned as null.
 */
#include "content/games/painting/templates/PaintingTemplateKit.h"

#include "app/games/common/ScreenBoundsManager.h"
#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace content::templates::painting {

using namespace engine;

std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

void Bouncy(Button& button) {
  Ref<Transform> key = &button.transform();
  // Held on the heap so that it outlasts this call: each click can then reach the punch started by
  // the click before and end it, so two never pull on the same scale.
  auto punch = std::make_shared<TweenHandle>();
  button.onClick.Add([key, punch] {
    if (!key) return;
    if (*punch) (*punch)->Kill(true);
    *punch = tween::PunchScale(*key, {-0.12f, -0.12f, 0}, 0.3f, 6, 0.6f);
  });
}

SpriteRenderer* WorldSprite(Transform* parent, const std::string& name, const std::string& picture, Vec3 position,
                            int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(Picture(picture));
  r->SetSortingOrder(order);
  return r;
}

SpriteRenderer* Backdrop(Transform* parent, const std::string& picture) {
  SpriteRenderer* r = WorldSprite(parent, "Backdrop", picture, {0, 0, 5}, -100);
  // Without a sprite there is no size to divide by, and the scale is left alone. For a view of 10
  // by 20 units and a picture of 5 by 8, the ratios are 2 and 2.5; the larger wins and becomes
  // 2.625 with the margin.
  if (const auto& s = r->sprite()) {
    Vec2 size = s->WorldSize();
    float w = 2 * ScreenBoundsManager::GetScreenHalfWidth(), h = 2 * ScreenBoundsManager::GetScreenHalfHeight();
    // Wide screens too: the backdrop covers whichever side is longer.
    float scale = std::max(w / size.x, h / size.y) * 1.05f;
    r->transform().SetLocalScale({scale, scale, 1});
  }
  return r;
}

// The cast is unchecked, so the object must already have a RectTransform as its transform.
RectTransform& RectOf(GameObject& go) { return static_cast<RectTransform&>(go.transform()); }

// For example, 0xFFB38A splits into 255, 179 and 138.
Color Rgb(unsigned rgb) { return Color::FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace content::templates::painting
