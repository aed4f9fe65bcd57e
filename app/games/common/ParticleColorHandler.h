#pragma once
// Tints every listed particle system of an effect template at once (pops, trails,
// explosions take the colour of what made them).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class ParticleColorHandler : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;

  // Every system's start colour becomes `colour`.
  void SetColor(engine::Color colour);
  // Red, green and blue from `colour`; each system keeps its own start alpha.
  void SetColorWithAlpha(engine::Color colour);
};

// The same service under the second name some effects use.
class CustomColorHandler : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  void SetColor(engine::Color colour);
};
