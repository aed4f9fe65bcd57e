#pragma once
// When new particles are born: a steady rate, plus bursts at set times of each cycle.
#include <vector>

#include "engine/render/particles/ParticleCurve.h"

namespace engine {

struct ParticleBurst {
  float time = 0;          // seconds into the cycle
  int count = 30;          // particles per burst
  int cycles = 1;          // how many times it fires
  float interval = 0.01f;  // seconds between its firings
};

struct ParticleEmissionModule {
  bool enabled = true;
  // Particles per second; a Line runs over the cycle (0 at its start, 1 at its end).
  ParticleCurve rateOverTime{10};
  std::vector<ParticleBurst> bursts;
};

}  // namespace engine
