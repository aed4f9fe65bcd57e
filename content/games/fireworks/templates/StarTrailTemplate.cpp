/*
 * Assembles the star trail game: a root holding one trail of stars and three collectables, all
 * parked at y = -30 to begin with. The root gets no handler; behaviour sits on the children, each
 * with its own. Both kinds start from the kit's Glow, and the collectables then override much of
 * it to turn a trail into a cluster that stays together.
 */
#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/StarTrailHandler.h"
#include "app/games/fireworks/TrailCollectableHandler.h"
#include "content/games/fireworks/FireworksTabs.h"
#include "content/games/fireworks/templates/FireworksGameTemplates.h"
#include "content/games/fireworks/templates/FireworksTemplateKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::fireworks {

using namespace engine;
using namespace Grundle::Fireworks::StarTrail;

namespace {

constexpr int kCollectables = 3;
constexpr float kCollectableRadius = 1.0f;

void Trail(Transform& root) {
  auto* go = GameObject::Create("StarTrail", &root);
  go->transform().SetLocalPosition({0, -30, 0});
  // The cap works out as 45 * 0.9 = 40.5, cut to 40, plus 8, so 48 stars. The last argument picks
  // the star picture instead of the spark.
  ParticleSystem* stars = Glow(*go, 45, 0.9f, 0.8f, true);
  stars->main.startColor = Color{1, 0.92f, 0.55f, 0.9f};
  // A slight pull, so the stars sink a little after the finger has passed.
  stars->main.gravityModifier = 0.05f;
  go->AddComponent<ParticleColorHandler>()->_particleSystems = {stars};
  go->AddComponent<StarTrailHandler>();
}

// A collectable: a cluster of twinkling stars on the spot, a firework on a child.
void Collectable(Transform& root, int index) {
  auto* go = GameObject::Create("Collectable" + std::to_string(index + 1), &root);
  go->transform().SetLocalPosition({0, -30, 0});
  auto* collider = go->AddComponent<CircleCollider2D>();
  collider->SetRadius(kCollectableRadius);
  collider->SetEnabled(false);  // nothing to collect until it first shows up
  // The size of 1.7 also sets the emitting circle, a quarter of it or 0.425, so large stars
  // overlap in a small spot.
  ParticleSystem* glow = Glow(*go, 30, 0.8f, 1.7f, true);
  // Replaces the world space set by Sparks: the stars now move along with the collectable instead
  // of staying behind when it is repositioned.
  glow->main.simulationSpace = ParticleSimulationSpace::Local;
  glow->main.startColor = ParticleGradient::Between(Hex(0xFFF6C8), Hex(0xFFD36B));
  glow->main.startSpeed = ParticleCurve::Between(0.05f, 0.3f);
  // Bright all its life and shrinking away, so the cluster twinkles instead of fading grey.
  glow->sizeOverLifetime.size = ParticleCurve::Line(1.0f, 0.4f);
  // Ends at 0.7 alpha in place of the kit's fade to nothing, leaving the shrinking to make the
  // twinkle.
  glow->colorOverLifetime.color = ParticleGradient::Over({1, 1, 1, 1}, {1, 1, 1, 0.7f});
  // Puts the cluster back below kTrailOrder, which Glow had set, so the finger's trail draws over
  // it.
  glow->SetSortingOrder(kEffectOrder);

  auto* fireworkObject = GameObject::Create("Firework", &go->transform());
  // Unlike the glow, the firework keeps world space, so its sparks stay where they burst even if
  // the collectable is moved away.
  ParticleSystem* firework = Burst(*fireworkObject, 60, 2.5f, 5.5f, 0.6f, Hex(0xFFF2A8), Hex(0xFF7AD9));
  auto* collectable = go->AddComponent<TrailCollectableHandler>();
  collectable->_fireworkEffect = firework;
  collectable->_collectableColors = Colours({0xFF4FA3, 0xFFC21F, 0x3BE07A, 0x38C8FF, 0xB36BFF, 0xFF7A3D});
}

}  // namespace

GameObject* BuildStarTrail(Transform* parent) {
  // Index 3 must stay this game's place in FireworksTabs, since the root takes its name from that
  // entry.
  const auto& tab = games::fireworks::FireworksTabs()[3];
  auto* root = GameObject::Create(tab.templateName, parent);
  Trail(root->transform());
  for (int i = 0; i < kCollectables; ++i) Collectable(root->transform(), i);
  return root;
}

}  // namespace content::templates::fireworks
