#pragma once
// Tints the key's picture (the sprite of its first child) while it is held, and brings it
// back to its own colours when released.
#include <string>

#include "app/games/music/KeyTweenEffect.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class MusicalInstrumentKeyFadeEffect : public KeyTweenEffect {
 public:
  engine::Color _fadeColor{0.8f, 0.8f, 0.8f, 1};

  std::string TypeName() const override { return "MusicalInstrumentKeyFadeEffect"; }
  void OnPressed() override;
  void OnReleased() override;

 protected:
  void Start() override;

 private:
  void FadeTo(engine::Color colour);

  engine::Ref<engine::SpriteRenderer> _target;
};
