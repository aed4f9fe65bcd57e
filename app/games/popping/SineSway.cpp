/*
 * Start fixes the centre and phase, and Update works out the swayed coordinate from the clock
 * instead of adding to it, so no error builds up. The other coordinate is read afresh, which
 * leaves it free for other movement.
 */
#include "app/games/popping/SineSway.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void SineSway::Start() {
  _targetPos = transform().position();
  _initialValue = _effectType == EffectType::Horizontal ? _targetPos.x : _targetPos.y;
  _timeOffset = engine::Random::Shared().Range(0.0f, 1.0f);
}

void SineSway::Update() {
  const double seconds = engine::Time().time();
  const float value =
      _initialValue + _amplitude * static_cast<float>(std::sin(_speed * (seconds + _timeOffset)));
  engine::Vec3 p = transform().position();
  if (_effectType == EffectType::Horizontal)
    p.x = value;
  else
    p.y = value;
  // Depth is held at the value found at start.
  p.z = _targetPos.z;
  transform().SetPosition(p);
  _targetPos = p;
}
