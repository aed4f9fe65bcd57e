/*
 * Reads the first finger each frame, then moves the leader once the wander path is gone. A touch
 * only stores a target and the movement works from that stored point, so the leader keeps flying
 * after the finger lifts.
 */
#include "app/games/physics/SwarmTouchHandler.h"

#include "app/games/physics/PathAnimation.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Vec2;
using engine::Vec3;

void SwarmTouchHandler::Awake() {
  _camera = engine::Camera::main();
  if (!_pathAnimation) _pathAnimation = GetComponent<PathAnimation>();
}

void SwarmTouchHandler::Update() {
  ReadTouch();
  if (_pathAnimation) return;  // still wandering
  MoveTowardsTarget();
}

void SwarmTouchHandler::ReadTouch() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    if (_isFirstTime) {
      _isFirstTime = false;
      // Removed at once and the reference cleared, so Update's check lets the leader move in this
      // same frame.
      if (_pathAnimation) engine::DestroyImmediate(_pathAnimation.Get());
      _pathAnimation.Reset();
    }
    if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_tapSound);
    return;
  }
  // A landing finger sets no target; the frames in which it moves or rests do.
  if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary) return;
  Vec3 screen{touch.position.x, touch.position.y, 0};
  Vec3 world = _camera ? _camera->ScreenToWorldPoint(screen) : screen;
  _currentTargetPosition = {world.x, world.y};
}

void SwarmTouchHandler::MoveTowardsTarget() {
  Vec3 here = transform().position();
  Vec2 to = _currentTargetPosition - Vec2{here.x, here.y};
  float distance = to.Length();
  float step = SPEED_PER_UNIT * engine::Time().deltaTime();
  // With a 0.02 s frame the step is 0.2: from 1 unit away the leader covers a fifth of the gap,
  // from 0.1 it lands on the target instead of overshooting.
  Vec2 next = distance <= step || distance <= 0 ? _currentTargetPosition
                                                : Vec2{here.x, here.y} + to * (step / distance);
  transform().SetPosition({next.x, next.y, 0});
}
