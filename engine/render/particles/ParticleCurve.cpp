/*
 * Blends a setting's two stored numbers by a clamped fraction: Line(1, 0) gives 0.75 at t 0.25 and
 * stays 0 past t 1.
 */
#include "engine/render/particles/ParticleCurve.h"

#include <algorithm>

namespace engine {

float ParticleCurve::Evaluate(float t, float random) const {
  switch (_mode) {
    case Mode::Constant:
      return _a;
    case Mode::RandomBetween:
      return _a + (_b - _a) * std::clamp(random, 0.0f, 1.0f);
    case Mode::Line:
      return _a + (_b - _a) * std::clamp(t, 0.0f, 1.0f);
  }
  return _a;
}

}  // namespace engine
