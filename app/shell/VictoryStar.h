#pragma once
// One celebration star: it pops up with a spin, floats a little, fades and removes itself.
#include "engine/core/Component.h"

class VictoryStar : public engine::Component {
 public:
  float popTime = 0.35f;
  float stayTime = 0.5f;
  float fadeTime = 0.45f;
  float rise = 0.6f;  // world units it floats up over its life

 protected:
  void Start() override;
  bool WantsUpdates() const override { return true; }

 private:
  engine::Routine Life();
};
