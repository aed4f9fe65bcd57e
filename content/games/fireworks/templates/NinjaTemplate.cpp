/*
 * Assembles the swipe game's object tree and wires up its handlers. The root carries the game
 * handler with its burst sounds, six colours and panel picture; below it come the night sky, one
 * finger trail and the rockets. Nothing flies here: each rocket is left static and off screen, so
 * its mass and gravity only matter once its body type is changed elsewhere.
 */
#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/NinjaFireworkHandler.h"
#include "app/games/fireworks/NinjaGameHandler.h"
#include "app/games/fireworks/NinjaSwipeHandler.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/games/fireworks/templates/FireworksTemplateKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::fireworks {

using namespace engine;
using namespace Grundle::Fireworks::FireworkNinja;

namespace {

constexpr int kRockets = 4;
constexpr Vec3 kOutOfSight{0, -10, 0};  // below the screen, above the fall-out line
constexpr float kRocketRadius = 0.9f;   // generous: small fingers swipe roughly

// The finger's trail: a stream of sparks, out of sight until the first touch.
void Trail(Transform& root) {
  auto* go = GameObject::Create("NinjaTrail", &root);
  go->transform().SetLocalPosition({0, -30, 0});
  ParticleSystem* ps = Glow(*go, 80, 0.35f, 0.75f);
  ps->main.startColor = Color{1, 1, 1, 0.9f};
  go->AddComponent<ParticleColorHandler>()->_particleSystems = {ps};
  go->AddComponent<NinjaSwipeHandler>();
}

// A rocket: its glow streams behind it as it flies; its burst waits on a child.
void Rocket(Transform& root, int index) {
  // One row per rocket, so index must stay below kRockets. Raising kRockets without adding a row
  // still compiles: the new row is zero-filled and both its hues become 0.
  static const std::uint32_t kBurstHues[kRockets][2] = {
      {0xFFF2A8, 0xFF5CC8}, {0xB8FFF4, 0x4DA3FF}, {0xFFE0A0, 0xFF7A3D}, {0xE4C8FF, 0x7AFF9E}};
  auto* go = GameObject::Create("Rocket" + std::to_string(index + 1), &root);
  go->transform().SetLocalPosition(kOutOfSight);
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetUseAutoMass(false);
  body->SetMass(1);
  body->SetGravityScale(1);
  body->SetFreezeRotation(true);
  // A static body ignores gravity, so the rocket stays parked at kOutOfSight despite its gravity
  // scale of 1.
  body->SetBodyType(RigidbodyType2D::Static);
  auto* collider = go->AddComponent<CircleCollider2D>();
  collider->SetRadius(kRocketRadius);
  // As a trigger it reports overlaps without pushing, so rockets can cross without knocking each
  // other off course.
  collider->SetIsTrigger(true);
  ParticleSystem* glow = Glow(*go, 30, 0.4f, 0.8f);
  go->AddComponent<ParticleColorHandler>()->_particleSystems = {glow};

  auto* burstObject = GameObject::Create("Burst", &go->transform());
  ParticleSystem* burst =
      Burst(*burstObject, 40, 2.5f, 6.0f, 0.6f, Hex(kBurstHues[index][0]), Hex(kBurstHues[index][1]));
  go->AddComponent<NinjaFireworkHandler>()->_fireworkEffect = burst;
}

}  // namespace

GameObject* BuildFireworkNinja(Transform* parent) {
  const auto& tab = games::fireworks::FireworksTabs()[0];
  auto* root = GameObject::Create(tab.templateName, parent);
  auto* game = root->AddComponent<NinjaGameHandler>();
  // A sound that yields no clip is skipped, so the list can be shorter than kFireworkSoundCount
  // and a clip's place in it need not equal v.
  for (int v = 0; v < games::fireworks::kFireworkSoundCount; ++v)
    if (auto clip = Sound(games::fireworks::FireworkBurstAddress(v)))
      game->_fireworkAudioClip.push_back(clip);
  game->_fireworkColors = Colours({0xFF4FA3, 0xFFC21F, 0x3BE07A, 0x38C8FF, 0xB36BFF, 0xFF7A3D});
  game->_notificationPanelImage = Picture(games::fireworks::UpperPanelAddress(0));
  NightSky(root->transform());
  Trail(root->transform());
  for (int i = 0; i < kRockets; ++i) Rocket(root->transform(), i);
  return root;
}

}  // namespace content::templates::fireworks
