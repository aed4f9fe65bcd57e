#pragma once
// A key effect that shows itself with one tween at a time: a new press or release kills
// the tween under way before starting its own, and the effect's end kills the last one.
#include <string>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class KeyTweenEffect : public engine::Component, public IMusicalInstrumentKeyEffectHandler {
 public:
  static constexpr float DURATION = 0.1f;  // seconds, of every tween

 protected:
  void OnDestroy() override;
  // Kills the tween under way and keeps `next` as the one to kill.
  void Play(engine::TweenHandle next);

 private:
  engine::TweenHandle _tween;
};
