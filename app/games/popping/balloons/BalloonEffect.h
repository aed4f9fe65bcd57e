#pragma once
// A balloon's or bubble's gentle sway while it rises.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace PoppingGames::PopTheBalloon {

class BalloonEffect : public engine::Component {
 public:
  enum class EffectType { Vertical = 0, Horizontal = 1 };

  EffectType _effectType = EffectType::Vertical;
  float _amplitude = 20;
  float _speed = 2;
  float _initialValue = 0;
  float _timeOffset = 0;
  engine::Vec3 _targetPos{};

  std::string TypeName() const override { return "BalloonEffect"; }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace PoppingGames::PopTheBalloon
