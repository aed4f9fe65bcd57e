#pragma once
// Fits a panel's anchors to the safe area horizontally (the top and bottom anchors stay),
// and tells a listener, every frame, the safe area's bottom margin in pixels.
#include <functional>

#include "app/util/safearea/SafeAreaComponent.h"

class SafeWidthArea : public SafeAreaComponent {
 public:
  // Called after every check (so once a frame) with the bottom margin, when set.
  std::function<void(float)> OnBottomMarginChanged;

  void Refresh() override;
  void ApplySafeArea(engine::Rect r) override;
  std::string TypeName() const override { return "SafeWidthArea"; }

 private:
  float _bottomMargin = 0;  // the safe area's y, pixels
};
