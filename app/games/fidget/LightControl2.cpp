/*
 * Finds the trail module on its own object and the lights module above particleLight when enabled,
 * then writes the settings into them on each update.
 */
#include "app/games/fidget/LightControl2.h"

#include "app/games/fidget/ParticleLightLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void LightControl2::OnEnable() {
  if (auto* system = GetComponent<engine::ParticleSystem>())
    partcleTrail = {system, &engine::ParticleSystem::trails};
  else
    engine::Log::Error("LightControl2 on " + name() + ": no particle system on its object");
  lightPart = fidget::LightsOfParent(particleLight, "LightControl2 on " + name());
}

void LightControl2::Update() {
  if (partcleTrail) partcleTrail->enabled = enableHaze;
  if (lightPart) lightPart->enabled = enableLight;
  if (engine::Light* light = particleLight.Get()) {
    light->range = lightRange;
    light->intensity = lightIntensity;
  }
  // Written even while the trail is off, so the opacity is current when it comes on.
  if (partcleTrail) partcleTrail->colorOverLifetime.SetAlpha(fidget::HazeAlpha(hazeLevel));
}
