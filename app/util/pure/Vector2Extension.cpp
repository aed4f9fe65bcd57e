/*
 * Interpolates 2D points through an easing function and rotates them about an origin.
 */
#include "app/util/pure/Vector2Extension.h"

#include <algorithm>
#include <cmath>

namespace Library::Extensions {

engine::Vec2 Vector2Extension::Lerp(engine::Vec2 start, engine::Vec2 end, float alpha,
                                    const EasingFunction::Function& easingFunc) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // Calling an empty std::function throws, so Linear takes its place.
  const auto ease = easingFunc ? easingFunc : EasingFunction::Function(EasingFunction::Linear);
  return {ease(start.x, end.x, alpha), ease(start.y, end.y, alpha)};
}

engine::Vec2 Vector2Extension::Rotate2D(engine::Vec2 v, engine::Vec2 origin, float degrees) {
  const float a = degrees * engine::kDeg2Rad, c = std::cos(a), s = std::sin(a);
  // Works on the offset from the origin and adds the origin back: (2, 1) turned 90 degrees about
  // (1, 1) has offset (1, 0) and ends at about (1, 2).
  const float dx = v.x - origin.x, dy = v.y - origin.y;
  return {origin.x + dx * c - dy * s, origin.y + dx * s + dy * c};
}

}  // namespace Library::Extensions
