#pragma once
// Swells the key's picture while it is held and brings it back to its drawn size on release.
#include <string>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class MusicalInstrumentKeyScaleUpEffect : public engine::Component, public IMusicalInstrumentKeyEffectHandler {
 public:
  static constexpr float DURATION = 0.1f;  // seconds

  float _scaleFactor = 1.25f;  // 1.1 .. 2

  std::string TypeName() const override { return "MusicalInstrumentKeyScaleUpEffect"; }
  void OnPressed() override;
  void OnReleased() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ScaleTo(float scale);

  engine::Ref<engine::Transform> _target;
  engine::TweenHandle _tween;
};
