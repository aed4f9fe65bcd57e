/*
 * Turns the pixel safe area into anchor fractions of the screen, leaving an unchosen axis as it
 * was: on 2400 pixels of height, y=60 and height=2220 give anchors 0.025 and 0.95.
 */
#include "app/util/safearea/ExtendedSafeArea.h"

namespace Kavu::GameUtils {

void ExtendedSafeArea::ApplySafeArea(engine::Rect r) {
  _lastSafeArea = r;
  if (!_panel) return;
  auto W = static_cast<float>(safe_area::ScreenWidth()), H = static_cast<float>(safe_area::ScreenHeight());
  if (W <= 0 || H <= 0) return;
  engine::Vec2 min = _panel->anchorMin(), max = _panel->anchorMax();
  if (safeAreaType != Height) {
    min.x = r.x / W;
    max.x = (r.x + r.width) / W;
  }
  if (safeAreaType != Width) {
    min.y = r.y / H;
    max.y = (r.y + r.height) / H;
  }
  _panel->SetAnchors(min, max);
  LogApplied(r);
}

}  // namespace Kavu::GameUtils
