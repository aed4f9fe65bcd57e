/*
 * Switches on the show object and, over the same two seconds, tweens the camera's size and height.
 * Awake records the camera's state before any of this, and OnDestroy restores it.
 */
#include "app/games/fireworks/SurpriseFireworkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Grundle::Fireworks {

void SurpriseFireworkHandler::Awake() {
  SingletonBehaviour::Awake();
  _camera = engine::Camera::main();
  if (_camera) {
    _cameraSizeBefore = _camera->orthographicSize;
    _cameraPositionBefore = _camera->transform().position();
  }
}

void SurpriseFireworkHandler::ShowFirework() { StartRoutine(StartFireworkExplosion()); }

engine::Routine SurpriseFireworkHandler::StartFireworkExplosion() {
  engine::Log::Info("Surprise firework show");
  if (!_fireworkPrefab.empty() && _fireworkPrefab.front()) _fireworkPrefab.front()->SetActive(true);
  if (_camera) {
    // The size tween's callback holds this Ref and checks it, as the camera may go away before the
    // tween ends.
    engine::Ref<engine::Camera> camera = _camera;
    engine::tween::Float(
        camera->orthographicSize, kShowOrthographicSize, TRANSITION_DURATION,
        [camera](float size) {
          if (camera) camera->orthographicSize = size;
        },
        camera.Get());
    engine::tween::MoveY(camera->transform(), kShowCameraY, TRANSITION_DURATION);
  }
  // The co_await makes this function a coroutine, which its Routine return type needs.
  co_await engine::NextFrame{};
}

void SurpriseFireworkHandler::OnDestroy() {
  // The next game (or the selection screen) expects the camera the frame set up.
  if (_camera) {
    // The size tween belongs to the camera and the move to its transform, hence two kills. A tween
    // left running would overwrite the values restored below.
    engine::tween::Kill(_camera.Get());
    engine::tween::Kill(&_camera->transform());
    _camera->orthographicSize = _cameraSizeBefore;
    _camera->transform().SetPosition(_cameraPositionBefore);
  }
  SingletonBehaviour::OnDestroy();
}

}  // namespace Grundle::Fireworks
