#pragma once
// One live particle, in the system's simulation space (its object's space when the
// system simulates locally, else the world).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ParticleTrailPoint {
  Vec3 position;
  double time;  // the system's simulation clock when the point was kept
};

struct Particle {
  Vec3 position;
  Vec3 velocity;       // units per second
  float rotation = 0;  // degrees about the view axis
  float startSize = 1, size = 1;
  Color startColor, color;
  float startLifetime = 1;      // seconds
  float remainingLifetime = 1;  // seconds
  // Fixed at birth: picks "between" values of the over-lifetime curves, and whether the
  // particle carries a light or a trail (compared with the modules' ratios every frame).
  float random = 0, lightRoll = 0, trailRoll = 0;
  std::uint64_t serial = 0;               // birth number within its system
  std::vector<ParticleTrailPoint> trail;  // oldest first

  float age() const { return startLifetime - remainingLifetime; }
  float normalizedAge() const { return startLifetime > 0 ? age() / startLifetime : 1; }
};

}  // namespace engine
