#pragma once
// What the safe-area components share: the interface rectangle on their object and the
// safe area they applied last. Each checks the platform's safe area when created and then
// once per frame, and applies its fitting only when the area changed (a rotation, say).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

class SafeAreaComponent : public engine::Component {
 public:
  // Checks the safe area and applies it when it differs from the one applied last.
  virtual void Refresh();
  // The platform's current safe area: pixels, origin bottom left.
  engine::Rect GetSafeArea() const;
  virtual void ApplySafeArea(engine::Rect r) = 0;

 protected:
  // Finds the rectangle, then makes the first check.
  void Awake() override;
  void Update() override;
  // Work done when created, before the first check.
  virtual void Prepare() {}
  bool HasPanel() const { return _panel != nullptr; }
  // "New safe area applied to ..." with the screen's full size.
  void LogApplied(engine::Rect r) const;

  engine::RectTransform* _panel = nullptr;
  engine::Rect _lastSafeArea{};  // zero at first, so the first check always applies
};

namespace safe_area {
// The screen's size in pixels, as the safe area is measured against it.
int ScreenWidth();
int ScreenHeight();
// A number as the log lines show it: whole numbers without a decimal point.
std::string FormatNumber(float value);
}  // namespace safe_area
