#pragma once
// A key effect that scales the key's picture: to `PressedScale()` while it is held, to
// `ReleasedScale()` when let go.
#include "app/games/music/KeyTweenEffect.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class KeyScaleEffect : public KeyTweenEffect {
 public:
  void OnPressed() override;
  void OnReleased() override;

 protected:
  void Start() override;
  virtual float PressedScale() const = 0;
  virtual float ReleasedScale() const = 0;

 private:
  void ScaleTo(float scale);

  engine::Ref<engine::Transform> _target;
};
