/*
 * Prepare runs once, before the first check, to record the panel's size and the divisor that turns
 * pixels into canvas units. Each later safe-area change starts again from that recorded size, so a
 * new inset replaces the old one instead of adding to it. Code that resizes the panel afterwards
 * is overwritten at the next change.
 */
#include "app/util/safearea/DirectionalSafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

void DirectionalSafeArea::Prepare() {
  _orginalPanelSize = _panel->sizeDelta();
  auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
  if (!scaler || scaler->referenceResolution.x <= 0 || scaler->referenceResolution.y <= 0) {
    engine::Log::Warning("DirectionalSafeArea on " + gameObject().name() +
                         " found no canvas scaler; insets are taken one pixel per unit");
    _offset = 1;
    return;
  }
  float m = scaler->matchWidthOrHeight;
  auto W = static_cast<float>(safe_area::ScreenWidth()), H = static_cast<float>(safe_area::ScreenHeight());
  // A linear blend of the two axis scales: a 1080x2400 screen, a 1080x1920 reference and a match
  // of 0.5 give 0.5 * 1 + 0.5 * 1.25 = 1.125.
  _offset = (1 - m) * W / scaler->referenceResolution.x + m * H / scaler->referenceResolution.y;
  if (_offset <= 0) _offset = 1;
}

void DirectionalSafeArea::ApplySafeArea(engine::Rect r) {
  _lastSafeArea = r;
  if (!_panel) return;
  auto W = static_cast<float>(safe_area::ScreenWidth()), H = static_cast<float>(safe_area::ScreenHeight());
  engine::Vec2 size = _orginalPanelSize;
  switch (type) {
    case Top:
      size.y += r.y / _offset;
      break;
    case Bottom:
      size.y += (H - (r.height + r.y)) / _offset;
      break;
    case Left:
      size.x += r.x / _offset;
      break;
    case Right:
      size.x += (W - (r.width + r.x)) / _offset;
      break;
  }
  _panel->SetSizeDelta(size);
}
