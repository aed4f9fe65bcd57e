#pragma once
// One rocket of firework ninja. It waits for the game screen's reveal (and a random
// moment after it), then flies: launched from the bottom with one push towards the
// middle, it arcs under gravity. A finger sliding onto it stops it where it is and bursts
// it into a firework; a new flight starts 1.1 to 2 seconds later. A rocket that falls
// back below the screen uncut starts a new flight at once.
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine
class ParticleColorHandler;

namespace Grundle::Fireworks::FireworkNinja {

class NinjaFireworkHandler : public SingletonBehaviour<NinjaFireworkHandler>,
                             public engine::IPointerEnterHandler {
 public:
  static constexpr float kFallenOutY = -15.0f;
  static constexpr float kMaxStartDelay = 2.0f;  // seconds after the reveal
  static constexpr float kPushXMin = 2.0f, kPushXMax = 3.5f;
  static constexpr float kPushYMin = 13.0f, kPushYMax = 16.0f;
  static constexpr float kRelaunchMin = 1.1f, kRelaunchMax = 2.0f;  // seconds after a burst

  // Set in the template: the burst, on a child object of its own.
  engine::Ref<engine::ParticleSystem> _fireworkEffect;

  engine::Color CurrentColor() const { return _currentColor; }
  bool IsFlying() const { return _flying; }

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  // A new flight from the bottom.
  void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Routine StartUp();
  engine::Routine PlayFireworkEffect();
  void SetColor();
  void AddForce();
  void ShowBurst(bool on);

  engine::Ref<engine::Collider2D> _collider2D;
  engine::Ref<engine::Rigidbody2D> _rigidbody2D;
  engine::Ref<engine::ParticleSystem> _collectableParticleSystem;
  engine::Ref<ParticleColorHandler> _collectableParticleColorHandler;
  engine::Color _currentColor = engine::Color::White();
  bool _flying = false;
};

}  // namespace Grundle::Fireworks::FireworkNinja
