/*
 * Finds the lights module of the particle system on a light's parent, and turns haze levels into
 * alpha.
 */
#include "app/games/fidget/ParticleLightLookup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace fidget {

engine::ParticleModuleRef<engine::ParticleSystem::LightsModule> LightsOfParent(
    const engine::Ref<engine::Light>& light, const std::string& owner) {
  engine::Light* l = light.Get();
  engine::Transform* parent = l ? l->transform().parent() : nullptr;
  engine::ParticleSystem* system =
      parent ? parent->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
  // Covers a missing light and a missing parent too; callers test the empty reference before use.
  if (!system) {
    engine::Log::Error(owner + ": particleLight is missing or its parent has no particle system");
    return {};
  }
  return {system, &engine::ParticleSystem::lights};
}

// Clamping keeps the result within 0..1: 120 gives about 0.47, 300 gives 1.
float HazeAlpha(float hazeLevel) { return std::clamp(hazeLevel, 0.0f, 255.0f) / 255.0f; }

}  // namespace fidget
