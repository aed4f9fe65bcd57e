/*
 * Turns the first touch on a jelly into a pop and picks, by creature kind, how it leaves.
 * OnPointerDown clears the bubble and calls FishMovementSelection, which hands over to one method
 * for the kind. Star fish, octopus, crab and jellyfish carry the whole jelly away by retuning its
 * own movement components, while the U and Fish kinds halt the jelly and switch on those of child
 * 0, the creature. LateUpdate tests the jelly's own position, so a halted jelly relies on
 * JellyIconMovement for its removal.
 */
#include "app/games/popping/jelly/JellyPopping.h"

#include "app/games/popping/jelly/JellyBalloonMovement.h"
#include "app/games/popping/jelly/JellyForwardMovement.h"
#include "app/games/popping/jelly/JellyIconBalloonEffect.h"
#include "app/games/popping/jelly/JellyIconMovement.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

using engine::Random;

void JellyPopping::Start() {
  _directionForDestroy = DirectionForDestroy::Top;
  // The colour is kept so that the pop can set alpha to 0 without changing red, green or blue.
  if (bubbleImgae) imageColor = bubbleImgae->color();
  const int tilt = Random::Shared().Range(-10, 21);  // -10 .. 20 degrees, both included
  transform().SetEulerAngles({0, 0, static_cast<float>(tilt)});
}

bool JellyPopping::HasLeftScreen() const {
  const engine::Vec3 p = transform().position();
  // Only the chosen edge counts: with Top, a jelly drifting diagonally past the side lives on
  // until its y exceeds yPosRange. The side edges have 4 units of slack, so an xPosRange of 5
  // means x must pass 9 or -9.
  switch (_directionForDestroy) {
    case DirectionForDestroy::Top: return p.y > yPosRange;
    case DirectionForDestroy::Bottom: return p.y < -yPosRange;
    case DirectionForDestroy::Right: return p.x > xPosRange + 4;
    case DirectionForDestroy::Left: return p.x < -(xPosRange + 4);
  }
  return false;
}

void JellyPopping::LateUpdate() {
  if (HasLeftScreen()) DestoryTheObject();
}

void JellyPopping::OnPointerDown(engine::PointerEventData&) {
  // A second touch must not burst another sparkle or draw a new direction for a creature already
  // on its way.
  if (check) return;
  if (bubbleImgae) bubbleImgae->SetColor({imageColor.r, imageColor.g, imageColor.b, 0});
  if (sparkleEffect.build) {
    engine::GameObject* sparkle = sparkleEffect.Instantiate(nullptr);
    if (sparkle) {
      sparkle->transform().SetPosition(transform().position());
      sparkle->transform().SetRotation(transform().rotation());
    }
  }
  // Takes away the tilt given in Start, which the creature shares as a child. The sparkle copies
  // the rotation above, so this has to come after it.
  transform().SetRotation(engine::Quat::Identity());
  FishMovementSelection();
  check = true;
  // The clear, popped bubble stays where it was while a fish swims out of it; it must not
  // catch the touches meant for the jellies rising behind it.
  if (auto* touchArea = GetComponent<engine::Collider2D>()) touchArea->SetEnabled(false);
}

void JellyPopping::FishMovementSelection() {
  // A jelly without a child skips these steps, yet the movement for its kind is still chosen
  // below.
  if (transform().childCount() > 0) {
    engine::GameObject& creature = transform().GetChild(0)->gameObject();
    if (auto* animator = creature.GetComponent<engine::Animator>()) animator->SetEnabled(true);
    // Until now the bubble's picture may have shown the creature inside it.
    if (auto* look = creature.GetComponent<engine::SpriteRenderer>()) look->SetEnabled(true);
  }
  switch (_typeOfFish) {
    case TypeOfFish::StarFish: ForStarFishMovement(); break;
    case TypeOfFish::Octopus: OctopusMovement(); break;
    case TypeOfFish::U: UnknownFishMovement(); break;
    case TypeOfFish::Crab: CrabMovement(); break;
    case TypeOfFish::Fish: NormalFishMovement(); break;
    case TypeOfFish::JellyFish: JellyFishMovement(); break;
  }
}

void JellyPopping::ForStarFishMovement() {
  PlayOnJelly(_starFishSound);
  if (auto* forward = GetComponent<JellyForwardMovement>()) {
    forward->_speed = 6;
    forward->_movingDirection = Random::Shared().Range(0, 2) == 0 ? "betTopRight" : "betTopLeft";
  }
  // The sway writes its coordinate absolutely each frame and would cancel one axis of the
  // diagonal, so it has to be off.
  if (auto* sway = GetComponent<JellyBalloonMovement>()) sway->SetEnabled(false);
}

void JellyPopping::OctopusMovement() {
  PlayTheSound();
  if (auto* forward = GetComponent<JellyForwardMovement>()) {
    forward->_speed = 4;
    forward->_movingDirection = "Top";
  }
  // The sway goes on around the coordinate it remembered at start: an amplitude of 1.5 keeps it
  // within 1.5 units either side, and 3 radians per second makes a full swing in about 2.1
  // seconds.
  if (auto* sway = GetComponent<JellyBalloonMovement>()) {
    sway->_amplitude = 1.5f;
    sway->_speed = 3;
  }
}

void JellyPopping::UnknownFishMovement() {
  PlayTheSound();
  FreeTheCreature(true);
}

void JellyPopping::CrabMovement() {
  PlayTheSound();
  if (auto* forward = GetComponent<JellyForwardMovement>()) {
    forward->_speed = 6;
    forward->_movingDirection = "Top";
  }
  if (auto* sway = GetComponent<JellyBalloonMovement>()) {
    sway->_amplitude = 1.25f;
    sway->_speed = 4;
  }
}

void JellyPopping::NormalFishMovement() {
  PlayTheSound();
  FreeTheCreature(false);
}

// Both movements of the jelly stop first, because the creature is its child and would be carried
// along with them. With overrideDirection the creature swims right; otherwise it keeps the
// direction its own component holds, and the flip is worked out after that choice.
void JellyPopping::FreeTheCreature(bool overrideDirection) {
  if (auto* forward = GetComponent<JellyForwardMovement>()) forward->SetEnabled(false);
  if (auto* sway = GetComponent<JellyBalloonMovement>()) sway->SetEnabled(false);
  if (transform().childCount() == 0) return;
  engine::GameObject& creature = transform().GetChild(0)->gameObject();
  if (auto* swim = creature.GetComponent<JellyIconMovement>()) {
    if (overrideDirection) swim->_moveDirection = JellyIconMovement::Direction::Right;
    swim->SetEnabled(true);
    // The creature pictures face left; one swimming right turns round.
    if (auto* look = creature.GetComponent<engine::SpriteRenderer>())
      look->SetFlipX(swim->_moveDirection == JellyIconMovement::Direction::Right);
  }
  if (auto* bob = creature.GetComponent<JellyIconBalloonEffect>()) bob->SetEnabled(true);
}

void JellyPopping::JellyFishMovement() {
  PlayTheSound();
  static const char* kWays[] = {"Top", "betTopRight", "betTopLeft"};
  // Range leaves out its upper bound, so the index is 0, 1 or 2 and each way is equally likely.
  const std::string way = kWays[Random::Shared().Range(0, 3)];
  if (auto* forward = GetComponent<JellyForwardMovement>()) {
    forward->_speed = 4;
    forward->_movingDirection = way;
  }
  if (auto* sway = GetComponent<JellyBalloonMovement>()) {
    // Straight up leaves x free, so the sway is set to Horizontal and weaves up to 2 units to each
    // side. The diagonals need both axes, so there the sway is switched off.
    if (way == "Top") {
      sway->_effectType = JellyBalloonMovement::EffectType::Horizontal;
      sway->_amplitude = 2;
      sway->_speed = 4;
    } else {
      sway->SetEnabled(false);
    }
  }
}

void JellyPopping::PlayTheSound() {
  // An empty list has no index to draw, so this check must come before the pick.
  if (!_jellySounds || _generalSounds.empty()) return;
  const int pick = Random::Shared().Range(0, static_cast<int>(_generalSounds.size()));
  PlayOnJelly(_generalSounds[static_cast<size_t>(pick)]);
}

void JellyPopping::PlayOnJelly(const Clip& clip) {
  // A missing clip leaves the source as it was. The mute is set anew for each sound, so a change
  // of the switch takes effect at the next one.
  if (!_jellySounds || !clip) return;
  // The jelly's own source is not the sound manager's, so it minds the sound switch here.
  _jellySounds->SetMute(!VedeZerEdodoz::SavedPrefsHandler::GetStatus(VedeZerEdodoz::PrefsAttribute::SoundsStatus));
  _jellySounds->SetClip(clip);
  _jellySounds->Play();
}

void JellyPopping::DestoryTheObject() { engine::Destroy(&gameObject()); }
