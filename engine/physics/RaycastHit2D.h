#pragma once
// The result of a ray cast. Tests false when nothing was hit. The pointers are valid for
// the current call only: hold a Ref to keep a collider past it.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // world units
  Vec2 normal;         // unit surface normal at the hit, facing the ray's origin
  float distance = 0;  // from the origin, world units
  float fraction = 0;  // of the distance asked for, 0..1

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
};

}  // namespace engine
