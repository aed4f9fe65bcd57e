#pragma once
// One jelly bubble with a sea creature inside. It rises until a finger lands on it; then
// the bubble turns clear, a sparkle bursts where it was, and the creature leaves the
// screen in its own way. Whatever has left the screen is destroyed, bubble and all.
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

class JellyPopping : public engine::Component, public engine::IPointerDownHandler {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  enum class TypeOfFish { StarFish = 0, Octopus = 1, U = 2, Crab = 3, Fish = 4, JellyFish = 5 };
  enum class DirectionForDestroy { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  // Set in the template.
  engine::Ref<engine::AudioSource> _jellySounds;
  Clip _starFishSound;
  std::vector<Clip> _generalSounds;  // never empty
  engine::ObjectTemplate sparkleEffect;
  engine::Ref<engine::SpriteRenderer> bubbleImgae;

  // Set by the spawner.
  TypeOfFish _typeOfFish = TypeOfFish::StarFish;
  float yPosRange = 10;
  float xPosRange = 5;

  // State.
  DirectionForDestroy _directionForDestroy = DirectionForDestroy::Top;
  engine::Color imageColor = engine::Color::White();
  bool check = false;  // popped

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void FishMovementSelection();
  void PlayTheSound();
  void DestoryTheObject();

  std::string TypeName() const override { return "JellyPopping"; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool HasLeftScreen() const;
  void ForStarFishMovement();
  void OctopusMovement();
  void UnknownFishMovement();
  void CrabMovement();
  void NormalFishMovement();
  void JellyFishMovement();
  // Lets the creature swim out on its own (the bubble stays where it was popped).
  void FreeTheCreature(bool overrideDirection);
  void PlayOnJelly(const Clip& clip);
};
