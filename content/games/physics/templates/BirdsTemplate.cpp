/*
 * Builds the object trees for the bird toy. BuildBirds makes the root with its backdrop, screen
 * colliders and generator, and hands the generator the bird looks, the sounds and two templates.
 * Those templates wrap BuildBird and BuildBirdHitEffect, so no bird or effect is built here
 * directly. Pictures and sounds are looked up by the addresses under which the asset code
 * registers them, so a renamed address must change on both sides.
 */
#include "content/games/physics/templates/BirdsTemplate.h"

#include <memory>

#include "app/games/physics/BirdHandler.h"
#include "app/games/physics/BirdsGenerator.h"
#include "app/games/physics/ScreenColliderHandler.h"
#include "content/games/physics/PhysicsArtList.h"
#include "content/games/physics/templates/PhysicsTemplateKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::physics {

using namespace engine;
namespace list = content::games::physics;

namespace {

constexpr float kBirdRadius = 0.55f;

// The bird's two moods, played on its face so the body's own scale (the pop-in) is left
// alone: a happy squash and stretch when tapped, a flat squish when it bangs a wall.
std::shared_ptr<const AnimatorController> BirdMoods() {
  // The static local builds the controller on the first call; later birds share the same one.
  static const auto controller = [] {
    auto happy = std::make_shared<AnimationClip>(BirdHandler::HAPPY, 0.5f);
    // "Face" must match the name of the child made in BuildBird. The first and last keys are the
    // normal scale, and the last falls on the clip's end, so going back to Idle causes no jump.
    happy->AddLocalScaleKeys("Face", {{0, {1, 1, 1}},
                                      {0.1f, {1.3f, 0.8f, 1}},
                                      {0.22f, {0.85f, 1.25f, 1}},
                                      {0.36f, {1.1f, 0.95f, 1}},
                                      {0.5f, {1, 1, 1}}});
    auto hit = std::make_shared<AnimationClip>(BirdHandler::HIT, 0.35f);
    hit->AddLocalScaleKeys(
        "Face", {{0, {1, 1, 1}}, {0.06f, {1.45f, 0.6f, 1}}, {0.2f, {0.9f, 1.1f, 1}}, {0.35f, {1, 1, 1}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddState(BirdHandler::HAPPY, happy);
    c->AddState(BirdHandler::HIT, hit);
    c->AddExitTransition(BirdHandler::HAPPY, "Idle");
    c->AddExitTransition(BirdHandler::HIT, "Idle");
    return c;
  }();
  return controller;
}

// Six birds, each with its own trail colour; the trail fades out towards its tail.
std::vector<BirdsGenerator::BirdData> Birds() {
  const std::uint32_t trails[list::kBirdLooks] = {0x4DA3FF, 0xFFC21F, 0x38D46A, 0x7A6BFF, 0xFF9F1C, 0xFF5C8A};
  std::vector<BirdsGenerator::BirdData> birds;
  for (int i = 0; i < list::kBirdLooks; ++i)
    birds.push_back({Picture(list::BirdAddress(i)), Rgb(trails[i], 0.0f)});
  return birds;
}

}  // namespace

GameObject* BuildBird(Transform* parent) {
  auto* bird = GameObject::Create("Bird", parent);
  // The picture sits on a child while the collider stays on the parent, so the squash clips change
  // the look without changing what the bird bumps into.
  auto* face = GameObject::Create("Face", &bird->transform());
  auto* look = face->AddComponent<SpriteRenderer>();
  look->SetSortingOrder(kToyOrder);
  auto* body = bird->AddComponent<Rigidbody2D>();
  // Automatic mass is switched off first so that the mass of 1 set next applies, rather than one
  // worked out from the collider.
  body->SetUseAutoMass(false);
  body->SetMass(1);
  // Keeps the bird upright when it bounces off something.
  body->SetFreezeRotation(true);
  body->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.3f, 0.45f}));
  bird->AddComponent<CircleCollider2D>()->SetRadius(kBirdRadius);
  auto* trail = bird->AddComponent<TrailRenderer>();
  trail->time = 0.45f;
  trail->startWidth = 0.45f;
  trail->endWidth = 0.05f;
  // One step below the bird, so the trail passes behind it.
  trail->SetSortingOrder(kToyOrder - 1);
  auto* animator = bird->AddComponent<Animator>(BirdMoods());
  // Added last because its fields point at the sprite, animator and trail made above.
  auto* handler = bird->AddComponent<BirdHandler>();
  handler->_birdSpriteRenderer = look;
  handler->_animator = animator;
  handler->_trailRenderer = trail;
  return bird;
}

GameObject* BuildBirdHitEffect(Transform* parent) {
  auto* effect = GameObject::Create("BirdHitEffect", parent);
  // Neither burst, nor the stars below, starts by itself; the effect stays unseen until something
  // plays it.
  Burst(*effect, "BirdFeather.png", 10, 3.0f, 0.5f, 0.9f, false)->main.playOnAwake = false;
  auto* stars = GameObject::Create("Stars", &effect->transform());
  auto* sparks = Burst(*stars, "PhysicsSpark.png", 14, 4.5f, 0.4f, 0.6f, false);
  sparks->main.playOnAwake = false;
  sparks->main.startColor = ParticleGradient::Between(Rgb(0xFFF3A0), Rgb(0xFFFFFF));
  // Additive blending brightens whatever lies behind, so overlapping sparks glow.
  sparks->SetBlend(ParticleBlend::Additive);
  return effect;
}

GameObject* BuildBirds(Transform* parent) {
  auto* root = GameObject::Create("Birds", parent);
  Transform& t = root->transform();
  Backdrop(t, "BirdsBackground.png");
  GameObject::Create("ScreenColliderHandler", &t)->AddComponent<ScreenColliderHandler>();
  auto* generator = root->AddComponent<BirdsGenerator>();
  generator->_birdPrefab = ObjectTemplate{"Bird", BuildBird};
  // Entry i joins bird picture i with trail colour i, so the order of the colours matters.
  generator->_birdDataList = Birds();
  generator->_hitEffectPrefab = ObjectTemplate{"BirdHitEffect", BuildBirdHitEffect};
  // Uses the same counts and address functions as RegisterAssets, so the list grows along with the
  // registered sounds.
  for (int i = 0; i < list::kBirdFlyingSounds; ++i)
    generator->_flyingSound.push_back(Sound(list::BirdFlyingSound(i)));
  for (int i = 0; i < list::kBirdHitSounds; ++i) generator->_hitSound.push_back(Sound(list::BirdHitSound(i)));
  generator->_notificationPanelBackground = Picture("UpperPanel_Birds.png");
  return root;
}

}  // namespace content::templates::physics
