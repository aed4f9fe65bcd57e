#pragma once
// Conversions between the engine's vectors and Box2D's, and the 2D pose of a transform.
// Box2D works in radians; the engine's rotations are degrees about z.
#include <box2d/b2_math.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::physics {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The rotation about z that 2D physics sees. Pure z rotations (the usual case) skip the
// full Euler decomposition.
inline float ZAngleRadians(Quat q) {
  if (q.x == 0 && q.y == 0) return 2.0f * std::atan2(q.z, q.w);
  return q.EulerAngles().z * kDeg2Rad;
}

// Sets the z rotation of a transform in world space and keeps any tilt about x and y.
inline void SetZAngle(Transform& t, float radians) {
  Quat q = t.rotation();
  if (q.x == 0 && q.y == 0) {
    float h = radians * 0.5f;
    t.SetRotation(Quat{0, 0, std::sin(h), std::cos(h)});
    return;
  }
  Vec3 e = q.EulerAngles();
  e.z = radians * kRad2Deg;
  t.SetRotation(Quat::Euler(e));
}

// What a transform's world pose was when physics last read or wrote it, so a change made
// by game code in between is seen (and the body teleported) before the next step.
class PoseStamp {
 public:
  void Record(const Transform& t) {
    _position = t.position();
    _rotation = t.rotation();
  }
  // Exact comparison on purpose: the values are recomputed the same way each time, so any
  // difference at all was made by someone else.
  bool Changed(const Transform& t) const {
    return !(t.position() == _position) || !(t.rotation() == _rotation);
  }

 private:
  Vec3 _position{};
  Quat _rotation{};
};

}  // namespace engine::physics
