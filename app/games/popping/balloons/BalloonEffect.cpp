/*
 * Keeps the sway's state in the component and does the work through a temporary SineSway filled
 * from it on each call. The temporary is thrown away, so what must last to the next frame is
 * copied back.
 */
#include "app/games/popping/balloons/BalloonEffect.h"

#include "app/games/popping/jelly/SineSway.h"
#include "engine/core/Transform.h"

namespace PoppingGames::PopTheBalloon {

namespace {
SineSway SwayOf(const BalloonEffect& e) {
  SineSway s;
  s.horizontal = e._effectType == BalloonEffect::EffectType::Horizontal;
  s._amplitude = e._amplitude;
  s._speed = e._speed;
  s._initialValue = e._initialValue;
  s._timeOffset = e._timeOffset;
  s._targetPos = e._targetPos;
  return s;
}
}  // namespace

void BalloonEffect::Start() {
  SineSway s = SwayOf(*this);
  s.Begin(transform());
  _initialValue = s._initialValue;
  _timeOffset = s._timeOffset;
  _targetPos = s._targetPos;
}

void BalloonEffect::Update() { _targetPos = SwayOf(*this).Apply(transform()); }

}  // namespace PoppingGames::PopTheBalloon
