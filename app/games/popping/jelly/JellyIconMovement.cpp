/*
 * Moves the creature along one axis each frame and has the parent jelly destroyed once it is well
 * off to the side.
 */
#include "app/games/popping/jelly/JellyIconMovement.h"

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/popping/jelly/JellyPopping.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void JellyIconMovement::Awake() { xRange = ScreenBoundsManager::GetScreenWidth(); }

void JellyIconMovement::Start() { _jelly = GetComponentInParent<JellyPopping>(); }

void JellyIconMovement::Update() {
  _directionalSpeed = (_moveDirection == Direction::Bottom || _moveDirection == Direction::Left) ? -_speed : _speed;
  const float d = _directionalSpeed * engine::Time().deltaTime();
  engine::Vec3 p = transform().position();
  if (_moveDirection == Direction::Top || _moveDirection == Direction::Bottom)
    p.y += d;
  else
    p.x += d;
  p.z = 0;
  transform().SetPosition(p);
  // The margin is added to the full width: with a width of 10, a right-bound creature goes past x
  // = 14. Top and Bottom never count as gone here.
  const bool gone = (_moveDirection == Direction::Left && p.x < -(xRange + 4)) ||
                    (_moveDirection == Direction::Right && p.x > xRange + 4);
  if (gone && _jelly) _jelly->DestoryTheObject();
}
