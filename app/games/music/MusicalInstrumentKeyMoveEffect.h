#pragma once
// Nudges the key's picture by `_moveFactor` (world units) while it is held, like a key
// sinking into the instrument, and back to where the key stood when released.
#include <string>

#include "app/games/music/KeyTweenEffect.h"
#include "engine/core/Math.h"

class MusicalInstrumentKeyMoveEffect : public KeyTweenEffect {
 public:
  engine::Vec3 _moveFactor{0, -0.12f, 0};

  std::string TypeName() const override { return "MusicalInstrumentKeyMoveEffect"; }
  void OnPressed() override;
  void OnReleased() override;

 protected:
  void Start() override;

 private:
  void MoveTo(engine::Vec3 position);

  engine::Ref<engine::Transform> _target;
  engine::Vec3 _restPosition;
  engine::Vec3 _pressedPosition;
};
