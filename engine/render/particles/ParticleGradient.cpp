/*
 * Blends a setting's two stored colours by a clamped fraction, random or t depending on the mode.
 */
#include "engine/render/particles/ParticleGradient.h"

#include <algorithm>

namespace engine {

Color ParticleGradient::Evaluate(float t, float random) const {
  switch (_mode) {
    case Mode::Color:
      return _a;
    case Mode::RandomBetween:
      return Color::Lerp(_a, _b, std::clamp(random, 0.0f, 1.0f));
    case Mode::Over:
      return Color::Lerp(_a, _b, std::clamp(t, 0.0f, 1.0f));
  }
  return _a;
}

// Both ends get the same alpha, so a fade between them is lost.
void ParticleGradient::SetAlpha(float alpha) {
  _a.a = alpha;
  _b.a = alpha;
}

}  // namespace engine
