/*
 * Routes the setters of both classes through Tint, which skips references that are empty.
 */
#include "app/games/common/ParticleColorHandler.h"

#include "engine/render/particles/ParticleSystem.h"

namespace {

void Tint(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, engine::Color colour, bool keepAlpha) {
  for (const auto& system : systems) {
    if (!system) continue;
    engine::Color tint = colour;
    // Read before the start colour is overwritten: a colour with alpha 1 on a system at 0.5 leaves
    // 0.5.
    if (keepAlpha) tint.a = system->main.startColor.color().a;
    system->main.startColor = tint;
  }
}

}  // namespace

void ParticleColorHandler::SetColor(engine::Color colour) { Tint(_particleSystems, colour, false); }

void ParticleColorHandler::SetColorWithAlpha(engine::Color colour) { Tint(_particleSystems, colour, true); }

void CustomColorHandler::SetColor(engine::Color colour) { Tint(particleSystems, colour, false); }
