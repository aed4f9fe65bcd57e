#pragma once
// Sizes the home screen's app-store button to the canvas width: the button a square of
// 17.5 % of it, its first child (the icon) a square of 15 %.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace VedeZerEdodoz {

class PennixLandButton : public engine::Component {
 public:
  static constexpr float kButtonShare = 0.175f;
  static constexpr float kIconShare = 0.15f;

  engine::Ref<engine::RectTransform> canvasRt;

  std::string TypeName() const override { return "PennixLandButton"; }

 protected:
  void Start() override;
};

}  // namespace VedeZerEdodoz
