/*
 * Starts the assigned particle system on a press; without one, nothing happens.
 */
#include "app/games/music/MusicalInstrumentParticleEffectHandler.h"

#include "engine/render/particles/ParticleSystem.h"

void MusicalInstrumentParticleEffectHandler::OnPressed() {
  if (_targetParticleSystem) _targetParticleSystem->Play();
}
