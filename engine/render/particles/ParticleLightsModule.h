#pragma once
// Lights that ride on some of the particles: each one is a copy of a template light
// whose colour, range and intensity can follow its particle.
#include "engine/core/Object.h"
#include "engine/render/Light.h"

namespace engine {

struct ParticleLightsModule {
  bool enabled = false;
  float ratio = 0;                    // share of the particles that carry a light, 0..1
  bool useRandomDistribution = true;  // false: every 1/ratio-th particle, evenly
  Ref<Light> light;                   // the template; read every frame
  bool useParticleColor = true;       // light colour times particle colour
  bool sizeAffectsRange = true;       // range times particle size
  bool alphaAffectsIntensity = true;  // intensity times particle alpha
  float rangeMultiplier = 1;
  float intensityMultiplier = 1;
  int maxLights = 20;
};

// One particle light as it shines this frame, in world units.
struct ParticleLight {
  Vec3 position;
  Color color;
  float range;
  float intensity;
};

}  // namespace engine
