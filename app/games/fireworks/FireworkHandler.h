#pragma once
// One pooled firework of firework drawing: set down, it waits half a second, bursts
// (with the firework sound unless set down by the guide) and, when its sparks are gone,
// goes back to the pool.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

namespace Grundle::Fireworks::FireworkDrawing {

class FireworkHandler : public engine::Component {
 public:
  static constexpr float kFireworkDelay = 0.5f;  // seconds from being set down to the burst

  void SetPosition(engine::Vec2 pos);
  void SetColor(engine::Color color);
  void CanPlaySound(bool playSound) { _canPlaySound = playSound; }
  bool PlaysSound() const { return _canPlaySound; }
  void Play();
  void Stop();
  bool IsBusy() const { return _busy; }

 protected:
  void Awake() override;

 private:
  engine::Routine Burst();

  engine::Ref<engine::ParticleSystem> _particleSystem;
  bool _canPlaySound = false;
  bool _busy = false;
};

}  // namespace Grundle::Fireworks::FireworkDrawing
