#pragma once
// Fits a panel's anchors to the safe area in the directions chosen: both, only across
// (Width) or only up and down (Height).
#include "app/util/safearea/SafeAreaComponent.h"

namespace Kavu::GameUtils {

class ExtendedSafeArea : public SafeAreaComponent {
 public:
  enum SafeAreaType { FullScreen = 0, Width = 1, Height = 2 };

  SafeAreaType safeAreaType = FullScreen;

  void ApplySafeArea(engine::Rect r) override;
  std::string TypeName() const override { return "ExtendedSafeArea"; }
};

}  // namespace Kavu::GameUtils
