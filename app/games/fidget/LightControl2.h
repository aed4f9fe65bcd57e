#pragma once
// The same controls as LightControl for an effect whose haze is the trail of its own
// particles: the trail on or off and how opaque it is, the particle lights on or off, and
// the range and intensity of the light they copy. Applied every frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Light.h"
#include "engine/render/particles/ParticleModuleRef.h"

class LightControl2 : public engine::Component {
 public:
  bool enableLight = true;
  bool enableHaze = true;
  float lightRange = 300;
  float lightIntensity = 1;
  float hazeLevel = 200;  // trail opacity on a 0..255 scale
  // The light the particle lights copy; its parent carries the particle system whose
  // lights are switched.
  engine::Ref<engine::Light> particleLight;

  std::string TypeName() const override { return "LightControl2"; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::ParticleModuleRef<engine::ParticleSystem::TrailModule> partcleTrail;
  engine::ParticleModuleRef<engine::ParticleSystem::LightsModule> lightPart;
};
