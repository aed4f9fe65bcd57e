#pragma once
// Keeps a glowing particle effect in line with its settings every frame: the haze (a
// separate particle object) on or off and how opaque it is, the particle lights on or off,
// and the range and intensity of the light they copy. Settings changed while the effect
// runs (by the template, an animation or another component) show on the next frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/particles/ParticleModuleRef.h"

class LightControl : public engine::Component {
 public:
  bool enableLight = true;
  bool enableHaze = true;
  float lightRange = 300;
  float lightIntensity = 1;
  float hazeLevel = 120;  // haze opacity on a 0..255 scale
  // The light the particle lights copy; its parent carries the particle system whose
  // lights are switched.
  engine::Ref<engine::Light> particleLight;
  // The haze particles.
  engine::Ref<engine::GameObject> Haze;

  std::string TypeName() const override { return "LightControl"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::ParticleModuleRef<engine::ParticleSystem::MainModule> partcleMain;
  engine::ParticleModuleRef<engine::ParticleSystem::LightsModule> lightPart;
};
