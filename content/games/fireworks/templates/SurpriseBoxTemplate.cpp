/*
 * Assembles the tap game: a pulsing box low down and, far above it, a show of nine looping bursts,
 * all under one night sky. The show is built switched off and handed to the root's handler, while
 * the box carries its own click handler. Since the launchers play on awake, switching the show on
 * is enough to start them.
 */
#include "app/games/fireworks/SurpriseBoxClickHandler.h"
#include "app/games/fireworks/SurpriseFireworkHandler.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/games/fireworks/templates/FireworksTemplateKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace content::templates::fireworks {

using namespace engine;
using namespace Grundle::Fireworks;

namespace {

constexpr Vec3 kBoxPosition{0, -2.2f, 0};
// Both ends of the pulse hang on this: the box swings between 1.25 and 1.1 times that, 1.375.
constexpr float kBoxScale = 1.25f;

// One launcher of the show, high in the sky the camera rises to: it bursts again and
// again, each on its own beat so the sky never flashes all at once.
void ShowBurst(Transform& show, int index, Vec2 at) {
  static const std::uint32_t kHues[][2] = {{0xFFF2A8, 0xFF4FA3}, {0xB8FFF4, 0x38C8FF}, {0xFFE0A0, 0xFF7A3D},
                                           {0xE4C8FF, 0xB36BFF}, {0xD8FFB0, 0x3BE07A}, {0xFFFFFF, 0xFFC21F}};
  auto* go = GameObject::Create("ShowBurst" + std::to_string(index + 1), &show);
  go->transform().SetLocalPosition({at.x, at.y, 0});
  // Six pairs serve nine launchers, so indexes 6 to 8 reuse the pairs of 0 to 2.
  const auto& hue = kHues[index % 6];
  ParticleSystem* ps = Burst(*go, 90, 9.0f, 15.0f, 3.6f, Hex(hue[0]), Hex(hue[1]));
  ps->main.looping = true;
  ps->main.playOnAwake = true;
  // Loops last 1.9, 2.13, 2.36 or 2.59 seconds, so launchers that start together, such as 0 and 7,
  // drift apart.
  ps->main.duration = 1.9f + 0.23f * static_cast<float>(index % 4);
  ps->main.startLifetime = ParticleCurve::Between(1.1f, 1.6f);
  // Room for two bursts of 90; a spark lives at most 1.6 seconds and the shortest loop is 1.9, so
  // one burst is gone before the next.
  ps->main.maxParticles = 180;
  // The delay runs from 0 to 1.74 seconds (index 6), inside even the shortest loop; a burst timed
  // past the duration would not fire.
  ps->emission.bursts = {{0.29f * static_cast<float>(index % 7), 90}};
}

GameObject* Show(Transform& root) {
  auto* show = GameObject::Create("FireworkShow", &root);
  const Vec2 spots[] = {{-12, 54}, {2, 60},  {14, 48}, {-15, 36}, {-1, 42},
                        {14, 30},  {-9, 20}, {7, 14},  {-3, 26}};
  for (int i = 0; i < static_cast<int>(std::size(spots)); ++i) ShowBurst(show->transform(), i, spots[i]);
  show->SetActive(false);
  return show;
}

void Box(Transform& root) {
  auto* box = GameObject::Create("SurpriseBox", &root);
  box->transform().SetLocalPosition(kBoxPosition);
  box->transform().SetLocalScale({kBoxScale, kBoxScale, 1});
  auto* sr = box->AddComponent<SpriteRenderer>();
  sr->SetSprite(Picture("SurpriseBox.png"));
  sr->SetSortingOrder(kTrailOrder);
  box->AddComponent<CircleCollider2D>()->SetRadius(1.45f);
  box->AddComponent<SurpriseBoxClickHandler>();
  // A slow breathing that says "tap me".
  tween::Scale(box->transform(), kBoxScale * 1.1f, 0.7f)
      ->SetLoops(-1, LoopType::Yoyo)
      ->SetEase(Ease::InOutSine);
}

}  // namespace

GameObject* BuildSurpriseBox(Transform* parent) {
  const auto& tab = games::fireworks::FireworksTabs()[4];
  auto* root = GameObject::Create(tab.templateName, parent);
  // One sky for both views: the game's and the whole sky the camera rises to.
  NightSky(root->transform(), 5.4f, {0, SurpriseFireworkHandler::kShowCameraY},
           SurpriseFireworkHandler::kShowOrthographicSize);
  Box(root->transform());
  root->AddComponent<SurpriseFireworkHandler>()->_fireworkPrefab = {Show(root->transform())};
  return root;
}

}  // namespace content::templates::fireworks
