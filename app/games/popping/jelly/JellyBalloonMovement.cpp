/*
 * Sways through a temporary SineSway built from its own fields. Since that is rebuilt for each
 * update, a new amplitude or speed counts from the next one.
 */
#include "app/games/popping/jelly/JellyBalloonMovement.h"

#include "engine/core/Transform.h"

SineSway JellyBalloonMovement::Sway() const {
  SineSway s;
  s.horizontal = _effectType == EffectType::Horizontal;
  s._amplitude = _amplitude;
  s._speed = _speed;
  s._initialValue = _initialValue;
  s._timeOffset = _timeOffset;
  s._targetPos = _targetPos;
  return s;
}

void JellyBalloonMovement::Start() {
  SineSway s = Sway();
  s.Begin(transform());
  // Begin filled in the temporary only; without copying back, the start point and phase would be
  // lost.
  _initialValue = s._initialValue;
  _timeOffset = s._timeOffset;
  _targetPos = s._targetPos;
}

void JellyBalloonMovement::Update() { _targetPos = Sway().Apply(transform()); }
