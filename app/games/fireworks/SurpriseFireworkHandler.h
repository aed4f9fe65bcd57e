#pragma once
// The surprise box game: tapping the box sets off a firework show while the camera
// zooms out and rises to show the whole sky. The camera is put back as it was when the
// box goes away (another fireworks game takes its place, or the child leaves).
#include <vector>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Grundle::Fireworks {

class SurpriseFireworkHandler : public SingletonBehaviour<SurpriseFireworkHandler> {
 public:
  static constexpr float TRANSITION_DURATION = 2.0f;  // seconds
  static constexpr float kShowOrthographicSize = 40;
  static constexpr float kShowCameraY = 30;

  // Set in the template: the first is the show, inactive until the box is tapped.
  std::vector<engine::Ref<engine::GameObject>> _fireworkPrefab;

  void ShowFirework();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine StartFireworkExplosion();

  engine::Ref<engine::Camera> _camera;
  float _cameraSizeBefore = 0;
  engine::Vec3 _cameraPositionBefore{};
};

}  // namespace Grundle::Fireworks
