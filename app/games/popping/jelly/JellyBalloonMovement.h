#pragma once
// The jelly's sway, sideways while it rises (the template sets it), or up and down.
#include "app/games/popping/jelly/SineSway.h"
#include "engine/core/Component.h"

class JellyBalloonMovement : public engine::Component {
 public:
  // Any value other than Horizontal sways vertically.
  enum class EffectType { Vertical = 0, Horizontal = 1, Trial1 = 2 };

  EffectType _effectType = EffectType::Vertical;
  float _amplitude = 20;
  float _speed = 2;
  float _initialValue = 0;
  float _timeOffset = 0;
  engine::Vec3 _targetPos{};

  std::string TypeName() const override { return "JellyBalloonMovement"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  SineSway Sway() const;
};
