#pragma once
// A gentle bob up and down: after every frame's updates,
//   y = _originalY + amplitude * sin(startTime + amplitude + speed * t)
// with t the game time in seconds; x and z keep the values taken when created.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace Kavu::GameUtils {

class FloatingEffectBase : public engine::Component {
 public:
  float amplitude = 1;
  float speed = 1;
  float startTime = 0;

 protected:
  float Offset() const;
  float _originalY = 0;
  engine::Vec3 _targetPos{};
};

// Moves the object's world position (sprites and 3D toys alike).
class FloatingEffect2D : public FloatingEffectBase {
 protected:
  void Awake() override;
  void LateUpdate() override;
};

class FloatingEffect3D : public FloatingEffect2D {};

// Moves an interface element's anchored position.
class FloatingEffectUI : public FloatingEffectBase {
 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::RectTransform* _rect = nullptr;
};

}  // namespace Kavu::GameUtils
