#pragma once
// The freed creature's own sway while it swims out of its popped bubble.
#include "app/games/popping/jelly/SineSway.h"
#include "engine/core/Component.h"

class JellyIconBalloonEffect : public engine::Component {
 public:
  enum class EffectType { Vertical = 0, Horizontal = 1 };

  EffectType _effectType = EffectType::Vertical;
  float _amplitude = 20;
  float _speed = 2;
  float _initialValue = 0;
  float _timeOffset = 0;
  engine::Vec3 _targetPos{};

  std::string TypeName() const override { return "JellyIconBalloonEffect"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  SineSway Sway() const;
};
