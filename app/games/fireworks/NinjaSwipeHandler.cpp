/*
 * Keeps the trail object under the first finger and recolours its particles. Awake finds the
 * camera and the components the other methods use, and Start gives the trail its first colour from
 * NinjaGameHandler. Update then reads touch 0 and lets MoveTrail turn it into a world position.
 */
#include "app/games/fireworks/NinjaSwipeHandler.h"

#include "app/games/common/ParticleColorHandler.h"
#include "app/games/fireworks/FingerPosition.h"
#include "app/games/fireworks/NinjaGameHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Grundle::Fireworks::FireworkNinja {

void NinjaSwipeHandler::Awake() {
  SingletonBehaviour::Awake();
  _camera = engine::Camera::main();
  _particleSystem = GetComponent<engine::ParticleSystem>();
  _particleColorHandler = GetComponent<ParticleColorHandler>();
}

void NinjaSwipeHandler::Start() {
  // This uses up one step of the game's shared colour cycle.
  if (auto* game = NinjaGameHandler::Instance()) ChangeColor(game->GetRandomFireworkColor());
}

void NinjaSwipeHandler::ChangeColor(engine::Color color) {
  if (_particleColorHandler) _particleColorHandler->SetColorWithAlpha(color);
}

void NinjaSwipeHandler::Update() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    // Emission stops before the jump and resumes after it; moving while still emitting would draw
    // a streak between the two places.
    if (_particleSystem) _particleSystem->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    MoveTrail();
    if (_particleSystem) _particleSystem->Play();
  } else if (touch.phase == engine::TouchPhase::Moved) {
    MoveTrail();
  }
}

void NinjaSwipeHandler::MoveTrail() {
  _currentMousePosition = FingerPosition::PointerInWorld(_camera.Get());
  transform().SetPosition({_currentMousePosition.x, _currentMousePosition.y, 0});
}

}  // namespace Grundle::Fireworks::FireworkNinja
