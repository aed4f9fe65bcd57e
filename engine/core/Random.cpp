/*
 * Turns raw generator output into ranges and circle points; draws advance _gen, so adding or
 * reordering them changes all later results.
 */
#include "engine/core/Random.h"

namespace engine {

float Random::Range(float min, float max) {
  if (min == max) return min;
  if (min > max) std::swap(min, max);
  // 24 random bits map onto [0, 1] with both ends reachable.
  float u = static_cast<float>(_gen() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * u;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(_gen);
}

Vec2 Random::InsideUnitCircle() {
  // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
  float a = Range(0.0f, 2 * kPi), r = std::sqrt(Range(0.0f, 1.0f));
  return {std::cos(a) * r, std::sin(a) * r};
}

Vec2 Random::OnUnitCircle() {
  float a = Range(0.0f, 2 * kPi);
  return {std::cos(a), std::sin(a)};
}

Random& Random::Shared() {
  static Random r;
  return r;
}

}  // namespace engine
