#pragma once
// Trails behind particles: each trail is the recent path of its particle, drawn as a
// ribbon facing the camera, thinning and fading along its length as the curves say.
#include "engine/render/particles/ParticleCurve.h"
#include "engine/render/particles/ParticleGradient.h"

namespace engine {

struct ParticleTrailModule {
  bool enabled = false;
  float ratio = 1;                     // share of the particles that leave a trail, 0..1
  ParticleCurve lifetime{1};           // how long a trail point lasts, as a fraction of its particle's life
  float minVertexDistance = 0.2f;      // world units the particle moves before a new point is kept
  ParticleCurve widthOverTrail{1};     // world units; a Line runs from the head (0) to the tail (1)
  ParticleGradient colorOverLifetime;  // over the particle's life
  ParticleGradient colorOverTrail;     // from the head (0) to the tail (1), when made with Over
  bool inheritParticleColor = true;
  bool sizeAffectsWidth = true;
};

}  // namespace engine
