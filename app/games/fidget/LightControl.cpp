/*
 * Finds the haze's main module and the lights module above particleLight when enabled, then writes
 * the settings through them each frame, skipping whatever was not found.
 */
#include "app/games/fidget/LightControl.h"

#include "app/games/fidget/ParticleLightLookup.h"
#include "engine/core/Log.h"

void LightControl::OnEnable() {
  engine::GameObject* haze = Haze.Get();
  engine::ParticleSystem* hazeSystem = haze ? haze->GetComponent<engine::ParticleSystem>() : nullptr;
  if (hazeSystem)
    partcleMain = {hazeSystem, &engine::ParticleSystem::main};
  else
    engine::Log::Error("LightControl on " + name() + ": Haze is missing or has no particle system");
  lightPart = fidget::LightsOfParent(particleLight, "LightControl on " + name());
}

void LightControl::Update() {
  // Written on every update, so a haze switched elsewhere is set back to enableHaze.
  if (engine::GameObject* haze = Haze.Get()) haze->SetActive(enableHaze);
  if (lightPart) lightPart->enabled = enableLight;
  if (engine::Light* light = particleLight.Get()) {
    light->range = lightRange;
    light->intensity = lightIntensity;
  }
  if (partcleMain) partcleMain->startColor.SetAlpha(fidget::HazeAlpha(hazeLevel));
}
