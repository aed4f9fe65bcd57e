/*
 * Shifts the object by speed times frame time, so a speed of 5 over a 0.02 s frame moves it 0.1
 * units.
 */
#include "app/games/popping/balloons/MoveObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace PoppingGames::PopTheBalloon {

void MoveObject::Update() {
  const float d = _speed * engine::Time().deltaTime();
  engine::Vec3 p = transform().position();
  switch (_moveDirection) {
    case Direction::Top: p.y += d; break;
    case Direction::Bottom: p.y -= d; break;
    case Direction::Left: p.x -= d; break;
    case Direction::Right: p.x += d; break;
  }
  // Depth is flattened to 0 on each frame, whatever it was set to.
  p.z = 0;
  transform().SetPosition(p);
}

}  // namespace PoppingGames::PopTheBalloon
