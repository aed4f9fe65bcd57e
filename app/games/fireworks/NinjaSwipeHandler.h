#pragma once
// The glowing trail under the child's finger in firework ninja. It jumps to a finger that
// has just gone down (no streak from where the last one lifted) and follows it while it
// moves; it takes the colour of every rocket the finger bursts.
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine
class ParticleColorHandler;

namespace Grundle::Fireworks::FireworkNinja {

class NinjaSwipeHandler : public SingletonBehaviour<NinjaSwipeHandler> {
 public:
  // Red, green and blue of `color`; the trail keeps its own alpha.
  void ChangeColor(engine::Color color);
  engine::Vec2 CurrentMousePosition() const { return _currentMousePosition; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void MoveTrail();

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<ParticleColorHandler> _particleColorHandler;
  engine::Vec2 _currentMousePosition{};
};

}  // namespace Grundle::Fireworks::FireworkNinja
