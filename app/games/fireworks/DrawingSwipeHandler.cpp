/*
 * Moves the trail to the finger or to the guide and passes each position to FireworksManager,
 * which decides whether a firework is set down there. Update reads touch 0 every frame, while
 * TutorialMove is called by the guide and does nothing once the guide reference is empty. Both end
 * in Move and differ only in sound.
 */
#include "app/games/fireworks/DrawingSwipeHandler.h"

#include "app/games/fireworks/FingerPosition.h"
#include "app/games/fireworks/FireworksManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Grundle::Fireworks::FireworkDrawing {

void DrawingSwipeHandler::Awake() {
  SingletonBehaviour::Awake();
  _particleSystem = GetComponent<engine::ParticleSystem>();
  _camera = engine::Camera::main();
}

void DrawingSwipeHandler::Update() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    engine::Log::Info("Touch began");
    // Particles of the previous stroke are cleared before the jump, and emission restarts only
    // once the trail is at the finger.
    if (_particleSystem) _particleSystem->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
    if (_tutorialGO) {
      engine::Destroy(_tutorialGO.Get());
      // Emptied at once, so HasGuide and TutorialMove see no guide even if the destruction takes
      // effect later.
      _tutorialGO.Reset();
    }
    Move(FingerPosition::PointerInWorld(_camera.Get()), true);
    if (_particleSystem) _particleSystem->Play();
  } else if (touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary) {
    Move(FingerPosition::PointerInWorld(_camera.Get()), true);
  }
}

void DrawingSwipeHandler::TutorialMove() {
  if (!_tutorialGO) return;
  engine::Vec3 guide = _tutorialGO->transform().position();
  Move({guide.x, guide.y}, false);
}

void DrawingSwipeHandler::Move(engine::Vec2 to, bool playSound) {
  _currentMousePosition = to;
  transform().SetPosition({to.x, to.y, 0});
  if (auto* manager = FireworksManager::Instance()) manager->PlaceFirework(to, playSound);
}

}  // namespace Grundle::Fireworks::FireworkDrawing
