#pragma once
// The sine sway the jelly and its creature share: one coordinate follows
// start + amplitude * sin(speed * (t + phase)), t being the seconds since the app
// started. It is written absolutely each frame, so it wins over any other movement
// along that axis.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

struct SineSway {
  bool horizontal = false;
  float _amplitude = 20;
  float _speed = 2;
  float _initialValue = 0;
  float _timeOffset = 0;
  engine::Vec3 _targetPos{};

  // At start: remembers where the object is and draws a phase from 0 to 1.
  void Begin(const engine::Transform& t);
  // Moves the swayed coordinate; returns the new position.
  engine::Vec3 Apply(engine::Transform& t) const;
};
