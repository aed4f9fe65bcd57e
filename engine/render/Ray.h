#pragma once
// A half-line in world units: where a touch points into a 3D scene.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};  // unit length when made by a camera

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
