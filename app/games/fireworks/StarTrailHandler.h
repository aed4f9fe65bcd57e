#pragma once
// The star trail game: against a black sky a trail of stars follows the finger; glowing
// collectables wait on the sky, and sliding onto one bursts it and gives the trail its
// colour. This is the trail.
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
class ParticleColorHandler;

namespace Grundle::Fireworks::StarTrail {

class StarTrailHandler : public SingletonBehaviour<StarTrailHandler> {
 public:
  // Red, green and blue of `color`; the trail keeps its own alpha.
  void ChangeColor(engine::Color color);
  engine::Vec2 CurrentMousePosition() const { return _currentMousePosition; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<ParticleColorHandler> _particleColorHandler;
  engine::Vec2 _currentMousePosition{};
};

}  // namespace Grundle::Fireworks::StarTrail
