#pragma once
// Changes over each particle's life: its colour (multiplied with its start colour) and
// its size (multiplied with its start size). Both are off until enabled.
#include "engine/render/particles/ParticleCurve.h"
#include "engine/render/particles/ParticleGradient.h"

namespace engine {

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  ParticleGradient color = ParticleGradient::Over(Color::White(), Color::White());
};

struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  ParticleCurve size = ParticleCurve::Line(1, 1);
};

}  // namespace engine
