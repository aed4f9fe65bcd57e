/*
 * Fires a launcher's fountain when a pointer enters it. FountainHandler first supplies the
 * particle system through SetParticleSystem; until then, or while the fountain plays, entering
 * does nothing. Firing bounces the first child, starts the particles and asks the game for a
 * sound.
 */
#include "app/games/fireworks/FountainTouchHandler.h"

#include "app/games/fireworks/FountainHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"

namespace Grundle::Fireworks::FountainGame {

void FountainTouchHandler::Awake() {
  // The bounce acts on the first child, so this object's own scale stays as it is; without
  // children the fountain fires with no bounce.
  if (transform().childCount() > 0) _fountainLauncherTransform = transform().GetChild(0);
}

void FountainTouchHandler::SetParticleSystem(engine::ParticleSystem* particleSys) {
  _particleSystem = particleSys;
  if (_particleSystem) _particleSystem->Stop(engine::ParticleStopBehavior::StopEmittingAndClear);
}

void FountainTouchHandler::OnPointerEnter(engine::PointerEventData& eventData) {
  if (eventData.pointerId == engine::PointerEventData::kHoverPointerId) return;  // a hovering mouse
  auto* game = FountainHandler::Instance();
  if (!_particleSystem || !game || _particleSystem->isPlaying() || !FountainHandler::IsGameActive()) return;
  if (_fountainLauncherTransform)
    engine::tween::PunchScale(*_fountainLauncherTransform, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
  _particleSystem->Play();
  game->PlayFountainEffect();
  engine::Log::Info("Fountain fired: " + gameObject().name());
}

}  // namespace Grundle::Fireworks::FountainGame
