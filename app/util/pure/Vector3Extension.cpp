/*
 * Interpolates 3D points with each axis eased separately, and rotates them in the xy plane by
 * handing that part to the 2D helper.
 */
#include "app/util/pure/Vector3Extension.h"

#include <algorithm>

#include "app/util/pure/Vector2Extension.h"

namespace Library::Extensions {

engine::Vec3 Vector3Extension::Lerp(engine::Vec3 start, engine::Vec3 end, float alpha,
                                    const EasingFunction::Function& easingFunc) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  const auto ease = easingFunc ? easingFunc : EasingFunction::Function(EasingFunction::Linear);
  return {ease(start.x, end.x, alpha), ease(start.y, end.y, alpha), ease(start.z, end.z, alpha)};
}

engine::Vec3 Vector3Extension::Rotate(engine::Vec3 v, engine::Vec3 origin, float degrees) {
  // Neither z takes part in the turn: (1, 0, 5) rotated 90 degrees about zero gives about (0, 1,
  // 0).
  return Vector2Extension::Rotate2D(v.xy(), origin.xy(), degrees);  // Vec3(Vec2) sets z = 0
}

}  // namespace Library::Extensions
