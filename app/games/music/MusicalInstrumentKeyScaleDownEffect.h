#pragma once
// Squashes the key's picture while it is held; on release it settles at
// `_scaleAfterRelease`, a little smaller than it was drawn, so a played key stays a touch
// pressed-in.
#include <string>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class MusicalInstrumentKeyScaleDownEffect : public engine::Component, public IMusicalInstrumentKeyEffectHandler {
 public:
  static constexpr float DURATION = 0.1f;  // seconds

  float _scaleFactor = 0.75f;        // 0.5 .. 2
  float _scaleAfterRelease = 0.8f;   // 0.5 .. 0.99

  std::string TypeName() const override { return "MusicalInstrumentKeyScaleDownEffect"; }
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
