#pragma once
// One fountain launcher: a finger pressing on it or sliding onto it fires its fountain
// once, with a bounce of its picture and a fountain sound, unless the fountain is still
// playing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Grundle::Fireworks::FountainGame {

class FountainTouchHandler : public engine::Component, public engine::IPointerEnterHandler {
 public:
  // Hands the launcher its fountain, stopped.
  void SetParticleSystem(engine::ParticleSystem* particleSys);
  engine::ParticleSystem* Fountain() const { return _particleSystem.Get(); }

  void OnPointerEnter(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::Transform> _fountainLauncherTransform;
};

}  // namespace Grundle::Fireworks::FountainGame
