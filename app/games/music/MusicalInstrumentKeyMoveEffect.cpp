/*
 * Works out both end positions once in Start and moves the target to one or the other. Since they
 * are fixed points and not offsets from the present position, quick repeated presses cannot add up
 * to a drift.
 */
#include "app/games/music/MusicalInstrumentKeyMoveEffect.h"

#include "app/games/music/KeyEffectTarget.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void MusicalInstrumentKeyMoveEffect::Start() {
  _target = KeyEffectTarget(*this);
  _restPosition = transform().position();
  _pressedPosition = _restPosition + _moveFactor;
}

void MusicalInstrumentKeyMoveEffect::OnPressed() { MoveTo(_pressedPosition); }
void MusicalInstrumentKeyMoveEffect::OnReleased() { MoveTo(_restPosition); }

void MusicalInstrumentKeyMoveEffect::MoveTo(engine::Vec3 position) {
  if (!_target) return;
  Play(engine::tween::Move(*_target, position, DURATION));
}
