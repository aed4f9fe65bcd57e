#pragma once
// Shared by the light controls: the lights settings of the particle system that carries
// a particle light (the light's parent object), and the haze opacity as an alpha.
#include <string>

#include "engine/render/Light.h"
#include "engine/render/particles/ParticleModuleRef.h"

namespace fidget {

// Empty (and logged, naming the component) when the light or its parent system is missing.
engine::ParticleModuleRef<engine::ParticleSystem::LightsModule> LightsOfParent(
    const engine::Ref<engine::Light>& light, const std::string& owner);
// hazeLevel on its 0..255 scale as an alpha of 0..1.
float HazeAlpha(float hazeLevel);

}  // namespace fidget
