#pragma once
// The one seedable random source every draw goes through, so a run with --seed N
// replays exactly. Float ranges include both ends; integer ranges exclude the maximum.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 12345) : _gen(seed) {}
  void Seed(std::uint32_t seed) { _gen.seed(seed); }

  // Uniform in [min, max], either order.
  float Range(float min, float max);
  // Uniform in [min, max) ; returns min when max <= min.
  int Range(int min, int max);
  float Value() { return Range(0.0f, 1.0f); }
  Vec2 InsideUnitCircle();
  Vec2 OnUnitCircle();
  std::uint32_t NextUInt() { return _gen(); }

  // The process-wide source used by static helpers; the world reseeds it at start.
  static Random& Shared();

 private:
  std::mt19937 _gen;
};

}  // namespace engine
