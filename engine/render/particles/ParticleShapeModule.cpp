/*
 * Turns a shape's settings into one random birth place and direction. Generate samples the shape
 * around the origin, then rotates both results and finally offsets the position, so the offset
 * itself is not rotated. InDisc serves the circle and the cone base, OnSphere the sphere.
 */
#include "engine/render/particles/ParticleShapeModule.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A point in the ring between (1 - thickness) and 1 of the unit disc, evenly spread.
Vec2 InDisc(Random& random, float thickness) {
  float inner = 1 - std::clamp(thickness, 0.0f, 1.0f);
  // Area grows with the square of the radius, so the square is picked evenly and then rooted; a
  // thickness of 0.5 picks from 0.25 to 1, giving radii 0.5 to 1.
  float r = std::sqrt(random.Range(inner * inner, 1.0f));
  float a = random.Range(0.0f, 2 * kPi);
  return {std::cos(a) * r, std::sin(a) * r};
}

Vec3 OnSphere(Random& random) {
  float z = random.Range(-1.0f, 1.0f), a = random.Range(0.0f, 2 * kPi);
  // Rounding could push the difference just below zero, and its root would be NaN.
  float s = std::sqrt(std::max(0.0f, 1 - z * z));
  return {std::cos(a) * s, std::sin(a) * s, z};
}
}  // namespace

ParticleShapeModule::Sample ParticleShapeModule::Generate(Random& random) const {
  if (!enabled) return {{}, {0, 0, 1}};
  Sample s{{}, {0, 0, 1}};
  switch (shapeType) {
    case ParticleShapeType::Circle: {
      Vec2 p = InDisc(random, radiusThickness);
      s.position = Vec3{p.x, p.y, 0} * radius;
      // The exact centre has no outward direction, so a random one stands in.
      Vec2 d = p.Length() > 1e-5f ? p.Normalized() : random.OnUnitCircle();
      s.direction = {d.x, d.y, 0};
      break;
    }
    case ParticleShapeType::Cone: {
      Vec2 p = InDisc(random, radiusThickness);
      s.position = Vec3{p.x, p.y, 0} * radius;
      // Directions fan out with the distance from the axis, up to the cone's angle at the rim.
      float tilt = std::clamp(angle, 0.0f, 90.0f) * kDeg2Rad * std::min(1.0f, p.Length());
      // At the centre the tilt is almost nothing, so a zero vector still leaves a direction along
      // +z.
      Vec2 out = p.Length() > 1e-5f ? p.Normalized() : Vec2{};
      s.direction = Vec3{out.x * std::sin(tilt), out.y * std::sin(tilt), std::cos(tilt)}.Normalized();
      break;
    }
    case ParticleShapeType::Box:
      s.position = {random.Range(-0.5f, 0.5f) * scale.x, random.Range(-0.5f, 0.5f) * scale.y,
                    random.Range(-0.5f, 0.5f) * scale.z};
      break;
    case ParticleShapeType::Sphere: {
      Vec3 d = OnSphere(random);
      float inner = 1 - std::clamp(radiusThickness, 0.0f, 1.0f);
      // The cube root does for volume what the square root does for area in InDisc.
      float r = std::cbrt(random.Range(inner * inner * inner, 1.0f));
      s.position = d * (r * radius);
      s.direction = d;
      break;
    }
  }
  if (rotation != Vec3{}) {
    Quat q = Quat::Euler(rotation);
    s.position = q * s.position;
    s.direction = q * s.direction;
  }
  s.position += position;
  return s;
}

}  // namespace engine
