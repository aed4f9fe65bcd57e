/*
 * Ties the particle system to the component's life; with none set, routines are still stopped on
 * destruction.
 */
#include "app/games/physics/SwarmGameHandler.h"

#include "engine/render/particles/ParticleSystem.h"

void SwarmGameHandler::Start() {
  if (_swarmParticleSystem) _swarmParticleSystem->Play();
}

void SwarmGameHandler::OnDestroy() {
  if (_swarmParticleSystem) _swarmParticleSystem->Stop();
  StopAllRoutines();
}
