/*
 * Refresh runs the shared check before notifying, so a changed area reaches the listener in the
 * same call; otherwise the margin stored by the last fitting is repeated.
 */
#include "app/util/safearea/SafeHeightArea.h"

void SafeHeightArea::Refresh() {
  SafeAreaComponent::Refresh();
  if (OnBottomMarginChanged) OnBottomMarginChanged(_bottomMargin);
}

void SafeHeightArea::ApplySafeArea(engine::Rect r) {
  _lastSafeArea = r;
  if (!_panel) return;
  auto H = static_cast<float>(safe_area::ScreenHeight());
  if (H <= 0) return;
  engine::Vec2 min = _panel->anchorMin(), max = _panel->anchorMax();
  min.y = r.y / H;
  max.y = (r.y + r.height) / H;
  _panel->SetAnchors(min, max);
  _bottomMargin = r.y;
  LogApplied(r);
}
