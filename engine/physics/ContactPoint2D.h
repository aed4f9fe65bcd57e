#pragma once
// One point where two colliders touch, as the receiving object sees it.
#include "engine/core/Math.h"

namespace engine {

struct ContactPoint2D {
  Vec2 point;             // world units
  Vec2 normal;            // unit, pointing from the other collider towards this one
  float separation = 0;   // negative while overlapping, world units
  Vec2 relativeVelocity;  // the other body's velocity minus this one's, units per second
};

}  // namespace engine
