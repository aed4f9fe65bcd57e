#pragma once
// Copy-with-changes, eased interpolation and flat rotation for 3D vectors. Both utility
// libraries name this class; one implementation serves both.
#include "app/util/easing/EasingFunction.h"
#include "engine/core/Math.h"

namespace Library::Extensions {

class Vector3Extension {
 public:
  static engine::Vec3 SetX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vec3 SetY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vec3 SetZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
  static engine::Vec3 SetXY(engine::Vec3 v, float x, float y) { return {x, y, v.z}; }
  static engine::Vec3 SetXYZ(engine::Vec3 v, float x, float y, float z) { return {x, y, z}; }
  static engine::Vec3 Clone(engine::Vec3 v) { return v; }

  // `alpha` is clamped to 0..1 and each coordinate eased on its own; no function means linear.
  static engine::Vec3 Lerp(engine::Vec3 start, engine::Vec3 end, float alpha,
                           const EasingFunction::Function& easingFunc = {});

  // Counter-clockwise by `degrees` about `origin` in the x-y plane; the result lies at z = 0.
  static engine::Vec3 Rotate(engine::Vec3 v, engine::Vec3 origin, float degrees);
  static engine::Vec3 Rotate2D(engine::Vec3 v, engine::Vec3 origin, float degrees) {
    return Rotate(v, origin, degrees);
  }
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::Vector3Extension;
}  // namespace Kavu::GameUtils
