/*
 * Moves the trail to the pointer in each frame in which the primary button is held, and passes new
 * colours to its particles. Awake finds the camera and the colour handler on which Update and
 * ChangeColor rely.
 */
#include "app/games/fireworks/StarTrailHandler.h"

#include "app/games/common/GameFrame.h"
#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/FingerPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Grundle::Fireworks::StarTrail {

void StarTrailHandler::Awake() {
  SingletonBehaviour::Awake();
  _camera = engine::Camera::main();
  _particleColorHandler = GetComponent<ParticleColorHandler>();
}

void StarTrailHandler::Start() { GameFrame::SetBgColor({0, 0, 0, 1}); }

void StarTrailHandler::ChangeColor(engine::Color color) {
  if (_particleColorHandler) _particleColorHandler->SetColorWithAlpha(color);
}

void StarTrailHandler::Update() {
  if (engine::Input::GetMouseButtonDown(0)) engine::Log::Info("GetMouseButtonDown");
  // After a release the trail rests where it was, and CurrentMousePosition goes on reporting that
  // last point.
  if (!engine::Input::GetMouseButton(0)) return;
  _currentMousePosition = FingerPosition::PointerInWorld(_camera.Get());
  transform().SetPosition({_currentMousePosition.x, _currentMousePosition.y, 0});
}

}  // namespace Grundle::Fireworks::StarTrail
