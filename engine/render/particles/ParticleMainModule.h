#pragma once
// The main settings of a particle system: how long a cycle lasts, what every new particle
// starts with, and how the system simulates and ends.
#include "engine/render/particles/ParticleCurve.h"
#include "engine/render/particles/ParticleGradient.h"

namespace engine {

enum class ParticleSimulationSpace {
  Local,  // particles move with the system's object
  World,  // particles stay where they were born when the object moves
};

// What happens to the object when a system that was playing has stopped and its last
// particle has died.
enum class ParticleStopAction { None, Disable, Destroy };

struct ParticleMainModule {
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  ParticleCurve startLifetime{5};  // seconds
  ParticleCurve startSpeed{5};     // world units per second, along the shape's direction
  ParticleCurve startSize{1};      // world units across
  ParticleCurve startRotation{0};  // degrees about the view axis
  ParticleGradient startColor;
  float gravityModifier = 0;  // times 9.81 world units per second squared, downwards
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  float simulationSpeed = 1;  // times scaled game time
  int maxParticles = 1000;
  bool playOnAwake = true;  // starts playing whenever the object becomes active
  ParticleStopAction stopAction = ParticleStopAction::None;
};

}  // namespace engine
