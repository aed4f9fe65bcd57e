#include "app/games/popping/jelly/JellyIconBalloonEffect.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

SineSway JellyIconBalloonEffect::Sway() const {
  SineSway s;
  s.horizontal = _effectType == EffectType::Horizontal;
  s._amplitude = _amplitude;
  s._speed = _speed;
  s._initialValue = _initialValue;
  s._timeOffset = _timeOffset;
  s._targetPos = _targetPos;
  return s;
}

void JellyIconBalloonEffect::Start() {
  SineSway s = Sway();
  s.Begin(transform());
  _initialValue = s._initialValue;
  _timeOffset = s._timeOffset;
  _targetPos = s._targetPos;
}

void JellyIconBalloonEffect::Update() {
  _targetPos = Sway().Apply(transform());
  if (_effectType == EffectType::Horizontal) engine::Log::Info("x value is " + std::to_string(_targetPos.x));
}
