/*
 * Begin records the centre and phase that Apply then swings around, so it must run first.
 */
#include "app/games/popping/jelly/SineSway.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void SineSway::Begin(const engine::Transform& t) {
  _targetPos = t.position();
  _initialValue = horizontal ? _targetPos.x : _targetPos.y;
  // A random phase keeps objects that start together from swaying in unison.
  _timeOffset = engine::Random::Shared().Range(0.0f, 1.0f);
}

engine::Vec3 SineSway::Apply(engine::Transform& t) const {
  const double seconds = engine::Time().time();
  // A start of 1 with amplitude 2 stays between -1 and 3.
  const float value =
      _initialValue + _amplitude * static_cast<float>(std::sin(_speed * (seconds + _timeOffset)));
  engine::Vec3 p = t.position();
  if (horizontal)
    p.x = value;
  else
    p.y = value;
  p.z = _targetPos.z;
  t.SetPosition(p);
  return p;
}
