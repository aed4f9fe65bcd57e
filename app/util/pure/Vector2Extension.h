#pragma once
// Copy-with-changes, eased interpolation and rotation for 2D vectors. Both utility
// libraries name this class; one implementation serves both.
#include "app/util/easing/EasingFunction.h"
#include "engine/core/Math.h"

namespace Library::Extensions {

class Vector2Extension {
 public:
  static engine::Vec2 SetX(engine::Vec2 v, float x) { return {x, v.y}; }
  static engine::Vec2 SetY(engine::Vec2 v, float y) { return {v.x, y}; }
  static engine::Vec2 SetXY(engine::Vec2 v, float x, float y) { return {x, y}; }
  static engine::Vec2 Clone(engine::Vec2 v) { return v; }

  // `alpha` is clamped to 0..1 and each coordinate eased on its own; no function means linear.
  static engine::Vec2 Lerp(engine::Vec2 start, engine::Vec2 end, float alpha,
                           const EasingFunction::Function& easingFunc = {});

  // Counter-clockwise by `degrees` about `origin`.
  static engine::Vec2 Rotate2D(engine::Vec2 v, engine::Vec2 origin, float degrees);
  static engine::Vec2 Rotate(engine::Vec2 v, engine::Vec2 origin, float degrees) {
    return Rotate2D(v, origin, degrees);
  }
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::Vector2Extension;
}  // namespace Kavu::GameUtils
