/*
 * Only the horizontal anchors move, yet the fitting also stores the area's y, which Refresh passes
 * to the listener after the shared check has had its chance to update it.
 */
#include "app/util/safearea/SafeWidthArea.h"

void SafeWidthArea::Refresh() {
  SafeAreaComponent::Refresh();
  if (OnBottomMarginChanged) OnBottomMarginChanged(_bottomMargin);
}

void SafeWidthArea::ApplySafeArea(engine::Rect r) {
  _lastSafeArea = r;
  if (!_panel) return;
  auto W = static_cast<float>(safe_area::ScreenWidth());
  if (W <= 0) return;
  engine::Vec2 min = _panel->anchorMin(), max = _panel->anchorMax();
  min.x = r.x / W;
  max.x = (r.x + r.width) / W;
  _panel->SetAnchors(min, max);
  _bottomMargin = r.y;
  LogApplied(r);
}
