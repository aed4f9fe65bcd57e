#pragma once
// Tints the key's picture (the sprite of its first child) while it is held, and brings it
// back to its own colours when released.
#include <string>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

class MusicalInstrumentKeyFadeEffect : public engine::Component, public IMusicalInstrumentKeyEffectHandler {
 public:
  static constexpr float DURATION = 0.1f;  // seconds

  engine::Color _fadeColor{0.8f, 0.8f, 0.8f, 1};

  std::string TypeName() const override { return "MusicalInstrumentKeyFadeEffect"; }
  void OnPressed() override;
  void OnReleased() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FadeTo(engine::Color colour);

  engine::Ref<engine::SpriteRenderer> _target;
  engine::TweenHandle _tween;
};
