#pragma once
// Where particles are born and which way they set off, in the system's own space. The
// circle lies in the x-y plane and throws outwards; the cone and the box throw along +z
// (rotate the object, or the shape, to aim them); the sphere throws outwards.
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

enum class ParticleShapeType { Circle, Cone, Box, Sphere };

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1;           // circle, cone base and sphere, world units
  float radiusThickness = 1;  // 1: anywhere inside; 0: only on the rim
  float angle = 25;           // cone: degrees between the axis and the outermost direction
  Vec3 scale{1, 1, 1};        // box: size on each axis
  Vec3 position{};            // offset of the shape
  Vec3 rotation{};            // euler degrees of the shape

  struct Sample {
    Vec3 position;
    Vec3 direction;  // unit length
  };
  // A birth place and direction (a point throwing along +z when the module is off).
  Sample Generate(Random& random) const;
};

}  // namespace engine
