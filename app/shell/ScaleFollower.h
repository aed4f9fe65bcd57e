#pragma once
// Keeps an interface element at the scale of a transform elsewhere (the home layer's
// clock zooms with the phone, which is a sprite rather than part of the canvas).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class ScaleFollower : public engine::Component {
 public:
  engine::Ref<engine::Transform> leader;

 protected:
  void LateUpdate() override;
};
