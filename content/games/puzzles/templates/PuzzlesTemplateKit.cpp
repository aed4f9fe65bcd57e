#include "content/games/puzzles/templates/PuzzlesTemplateKit.h"

#include "content/ui/UiKit.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace content::templates::puzzles {

using namespace engine;

namespace {
constexpr float kWallpaperCover = 1.35f;
}

std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) Log::Warning("Sound " + address + " is missing");
  return clip;
}

std::shared_ptr<Sprite> Picture(const std::string& address) { return content::ui::Picture(address); }

GameObject* Wallpaper(GameObject& root, const std::string& picture, int sortingOrder) {
  GameObject* go = GameObject::Create("Wallpaper", &root.transform());
  go->transform().SetLocalPosition({0, 0, 5});
  auto sprite = Picture(picture);
  // As tall as the screen (15.36 units), and a little more.
  float scale = sprite ? kWallpaperCover * 15.36f / sprite->WorldSize().y : 1;
  go->transform().SetLocalScale({scale, scale, 1});
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetSortingOrder(sortingOrder);
  return go;
}

void Bouncy(Button& button) {
  Ref<Transform> key = &button.transform();
  auto punch = std::make_shared<TweenHandle>();
  button.onClick.Add([key, punch] {
    if (!key) return;
    if (*punch) (*punch)->Kill(true);
    *punch = tween::PunchScale(*key, {-0.12f, -0.12f, 0}, 0.3f, 6, 0.6f);
  });
}

}  // namespace content::templates::puzzles
