#pragma once
// The sine sway the popping games' balloons, bubbles, jellies and freed creatures share:
// one coordinate follows start + amplitude * sin(speed * (t + phase)), t being the seconds
// since the app started. It is written absolutely each frame, so it wins over any other
// movement along that axis. Each swaying thing is its own component class on this base.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SineSway : public engine::Component {
 public:
  enum class EffectType { Vertical = 0, Horizontal = 1 };

  EffectType _effectType = EffectType::Vertical;
  float _amplitude = 20;    // world units either side of the start
  float _speed = 2;         // radians per second
  float _initialValue = 0;  // the swayed coordinate at start
  float _timeOffset = 0;    // seconds: the phase, drawn from 0 to 1 at start
  engine::Vec3 _targetPos{};

 protected:
  // Remembers where the object is and draws the phase.
  void Start() override;
  // Moves the swayed coordinate and keeps the new position in _targetPos.
  void Update() override;
};
