#pragma once
// Grows a bar by the safe-area inset on one side so it reaches into the cut-out, the inset
// turned from screen pixels into canvas units through the canvas scaler's reference
// resolution and width-or-height match.
#include "app/util/safearea/SafeAreaComponent.h"

class DirectionalSafeArea : public SafeAreaComponent {
 public:
  enum DirectionType { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  DirectionType type = Top;

  void ApplySafeArea(engine::Rect r) override;
  std::string TypeName() const override { return "DirectionalSafeArea"; }

 protected:
  void Prepare() override;

 private:
  float _offset = 1;                // screen pixels per canvas unit
  engine::Vec2 _orginalPanelSize;   // the rectangle's size when created
};
