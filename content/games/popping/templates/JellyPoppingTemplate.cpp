/*
 * Builds the jelly game's object trees in code: the game root, a single jelly and the burst of its
 * pop. The root's manager receives the jelly as a template, and each jelly receives the sparkle
 * the same way, so building the root creates neither of them. Pictures and sounds are looked up by
 * the addresses in the art list, which the bake registers under the same names. A jelly is a
 * bubble that rises and sways, with the creature as its child, whose own movements start out
 * disabled.
 */
#include "content/games/popping/templates/JellyPoppingTemplate.h"

#include <memory>

#include "app/games/popping/jelly/JellyBalloonMovement.h"
#include "app/games/popping/jelly/JellyForwardMovement.h"
#include "app/games/popping/jelly/JellyIconBalloonEffect.h"
#include "app/games/popping/jelly/JellyIconMovement.h"
#include "app/games/popping/jelly/JellyPopping.h"
#include "app/games/popping/jelly/JellyPoppingManager.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/games/popping/templates/PoppingTemplateKit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace content::templates::popping {

using namespace engine;
namespace list = content::games::popping;

namespace {

constexpr float kRiseSpeed = 1.7f;  // world units per second before the pop
// In world units; it sets both the area that can be touched and the ring the sparks start from.
constexpr float kBubbleRadius = 1.3f;
// The creature sorts one below the bubble, so the gloss is drawn over it.
constexpr int kCreatureOrder = 10;
constexpr int kBubbleOrder = 11;

// The freed creature's happy wiggle: a squash and stretch, over and over.
std::shared_ptr<const AnimatorController> CreatureWiggle() {
  // Built on the first call and then shared by every creature, so it must stay free of anything
  // that belongs to a single jelly.
  static std::shared_ptr<const AnimatorController> controller = [] {
    auto clip = std::make_shared<AnimationClip>("Wiggle", 0.6f, true);
    // The first and last keys are equal, so the loop repeats without a jump. Each squash widens
    // one side as it shortens the other (1.12 x 0.9 is about 1.01), which keeps the creature's
    // apparent size steady.
    clip->AddLocalScaleKeys("", {{0, {1, 1, 1}}, {0.15f, {1.12f, 0.9f, 1}}, {0.3f, {1, 1, 1}},
                                 {0.45f, {0.9f, 1.12f, 1}}, {0.6f, {1, 1, 1}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Wiggle", clip);
    c->SetEntryState("Wiggle");
    return c;
  }();
  return controller;
}

// Adds the creature as a child, so it travels with its jelly. Wiggle, swim and bob are set up here
// but switched off; left on, they would move the creature about inside its bubble.
void AddCreature(GameObject& jelly) {
  SpriteRenderer* creature = SpriteObject(jelly.transform(), "Creature", "", kCreatureOrder);
  GameObject& go = creature->gameObject();
  auto* wiggle = go.AddComponent<Animator>(CreatureWiggle());
  wiggle->SetEnabled(false);
  auto* swim = go.AddComponent<JellyIconMovement>();
  swim->_moveDirection = JellyIconMovement::Direction::Left;
  swim->_speed = 5;
  swim->SetEnabled(false);
  auto* bob = go.AddComponent<JellyIconBalloonEffect>();
  // The swim goes left, so the bob takes the vertical axis and the two do not compete for the same
  // coordinate.
  bob->_effectType = JellyIconBalloonEffect::EffectType::Vertical;
  bob->_amplitude = 0.35f;
  bob->_speed = 6;
  bob->SetEnabled(false);
}

std::vector<FishImages> AllFishImages() {
  std::vector<FishImages> all;
  for (int kind = 0; kind < list::kCreatureKinds; ++kind) {
    FishImages entry;
    // The cast relies on TypeOfFish numbering its kinds from 0 in the order of Creatures(); a kind
    // added or moved in one must be changed in the other as well.
    entry.typeOfFish = static_cast<JellyPopping::TypeOfFish>(kind);
    for (int look = 0; look < list::kCreatureLooks; ++look) {
      // Both lists are filled in the same pass, so one look has the same index in each: the free
      // picture and its match inside the bubble. That makes 30 pairs, 6 kinds by 5 looks.
      entry._imagesOfFish.push_back(Picture(list::CreatureAddress(kind, look)));
      entry._imagesInBubble.push_back(Picture(list::CreatureInBubbleAddress(kind, look)));
    }
    all.push_back(std::move(entry));
  }
  return all;
}

}  // namespace

GameObject* BuildJellySparkle(Transform* parent) {
  GameObject* go = GameObject::Create("JellySparkle", parent);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.duration = 0.3f;
  ps->main.looping = false;
  // At 2.5 to 5 units a second for 0.4 to 0.7 seconds, a spark flies between 1 and 3.5 units.
  ps->main.startLifetime = ParticleCurve::Between(0.4f, 0.7f);
  ps->main.startSpeed = ParticleCurve::Between(2.5f, 5);
  ps->main.startSize = ParticleCurve::Between(0.3f, 0.6f);
  ps->main.startRotation = ParticleCurve::Between(0, 360);
  ps->main.startColor = ParticleGradient::Between(Color{1, 1, 1, 1}, Color{0.7f, 0.95f, 1, 1});
  // In world space the sparks stay on their own paths even if the object that sent them out moves.
  ps->main.simulationSpace = ParticleSimulationSpace::World;
  // With looping off, the effect clears itself away after its one burst, so whoever spawns it need
  // not keep track of it.
  ps->main.stopAction = ParticleStopAction::Destroy;
  ps->emission.rateOverTime = 0;
  // All 16 sparks leave at time 0; the steady rate is zero, so nothing follows them.
  ps->emission.bursts.push_back({0, 16});
  ps->shape.shapeType = ParticleShapeType::Circle;
  // The ring is 1.04 units wide from its centre, a little inside the bubble's edge.
  ps->shape.radius = kBubbleRadius * 0.8f;
  ps->sizeOverLifetime.enabled = true;
  ps->sizeOverLifetime.size = ParticleCurve::Line(1, 0.1f);
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.color = ParticleGradient::Over(Color::White(), Color{1, 1, 1, 0});
  // If the picture is not found, the burst still runs, without this texture.
  if (auto spark = Picture(list::kJellySparkle)) ps->SetTexture(spark->texture);
  ps->SetSortingOrder(3100);
  return go;
}

GameObject* BuildJelly(Transform* parent) {
  GameObject* go = GameObject::Create("Jelly", parent);
  auto* bubble = go->AddComponent<SpriteRenderer>();
  bubble->SetSprite(Picture(list::kJellyBubble));
  bubble->SetSortingOrder(kBubbleOrder);
  go->AddComponent<CircleCollider2D>()->SetRadius(kBubbleRadius);
  auto* voice = go->AddComponent<AudioSource>();
  // Keeps a new jelly silent when it appears.
  voice->playOnAwake = false;
  auto* jelly = go->AddComponent<JellyPopping>();
  jelly->_jellySounds = voice;
  jelly->_starFishSound = Sound("StarfishTwinkle.wav");
  for (int i = 0; i < list::kJellyPopSounds; ++i) jelly->_generalSounds.push_back(Sound(list::JellyPopSoundAddress(i)));
  jelly->sparkleEffect = ObjectTemplate{"JellySparkle", BuildJellySparkle};
  // The very renderer made above, so the jelly can change its own bubble without searching for it.
  jelly->bubbleImgae = bubble;
  auto* forward = go->AddComponent<JellyForwardMovement>();
  forward->_movingDirection = "Top";
  forward->_speed = kRiseSpeed;
  // The rise itself moves y, so the sway before the pop goes sideways.
  auto* sway = go->AddComponent<JellyBalloonMovement>();
  sway->_effectType = JellyBalloonMovement::EffectType::Horizontal;
  sway->_amplitude = 0.3f;
  sway->_speed = 1.6f;
  AddCreature(*go);
  return go;
}

GameObject* BuildJellyPopping(Transform* parent) {
  GameObject* root = GameObject::Create("JellyPopping", parent);
  Backdrop(root->transform(), list::kJellyBackground);
  // A holder of their own keeps the jellies apart from the backdrop in the tree; the manager gets
  // it as their parent.
  GameObject* jellies = GameObject::Create("Jellies", &root->transform());
  auto* game = root->AddComponent<JellyPoppingManager>();
  game->_backgroundSound = Sound("JellyPopping Music.wav");
  game->parent = &jellies->transform();
  game->jelly = ObjectTemplate{"Jelly", BuildJelly};
  game->_notificationPanelBackground = Picture("UpperPanel_JellyPopping.png");
  game->_allFishImages = AllFishImages();
  return root;
}

}  // namespace content::templates::popping
