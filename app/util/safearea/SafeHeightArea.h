#pragma once
// Fits a panel's anchors to the safe area vertically (the left and right anchors stay),
// and tells a listener, every frame, the safe area's bottom margin in pixels.
#include <functional>

#include "app/util/safearea/SafeAreaComponent.h"

class SafeHeightArea : public SafeAreaComponent {
 public:
  // Called after every check (so once a frame) with the bottom margin, when set.
  std::function<void(float)> OnBottomMarginChanged;

  void Refresh() override;
  void ApplySafeArea(engine::Rect r) override;
  std::string TypeName() const override { return "SafeHeightArea"; }

 private:
  float _bottomMargin = 0;  // the safe area's y, pixels
};
