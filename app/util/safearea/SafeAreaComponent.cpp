/*
 * Drives the check that the safe-area components share: Awake finds the rectangle, lets the
 * subclass prepare, then refreshes, and Update refreshes again. Refresh only compares against
 * _lastSafeArea and never writes it, so an ApplySafeArea override has to store the new area itself
 * or it would be applied again every frame.
 */
#include "app/util/safearea/SafeAreaComponent.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace safe_area {

int ScreenWidth() { return engine::platform::Services::Display().Width(); }
int ScreenHeight() { return engine::platform::Services::Display().Height(); }

std::string FormatNumber(float value) {
  char buffer[32];
  // Seven significant digits, trailing zeros dropped: 1080 prints as "1080" and 62.5 as "62.5".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

}  // namespace safe_area

engine::Rect SafeAreaComponent::GetSafeArea() const { return engine::platform::Services::Display().SafeArea(); }

void SafeAreaComponent::Refresh() {
  if (!_panel) return;
  engine::Rect r = GetSafeArea();
  if (r != _lastSafeArea) ApplySafeArea(r);
}

void SafeAreaComponent::Awake() {
  _panel = dynamic_cast<engine::RectTransform*>(&transform());
  // Without a rectangle, Prepare is skipped and Refresh returns early each frame, so this error is
  // logged once.
  if (!_panel) {
    engine::Log::Error(TypeName() + ": RectTransform component is missing on " + gameObject().name());
    return;
  }
  Prepare();
  Refresh();
}

void SafeAreaComponent::Update() { Refresh(); }

void SafeAreaComponent::LogApplied(engine::Rect r) const {
  using safe_area::FormatNumber;
  engine::Log::Info("New safe area applied to " + gameObject().name() + ": x=" + FormatNumber(r.x) +
                    ", y=" + FormatNumber(r.y) + ", w=" + FormatNumber(r.width) + ", h=" + FormatNumber(r.height) +
                    " on full extents w=" + std::to_string(safe_area::ScreenWidth()) +
                    ", h=" + std::to_string(safe_area::ScreenHeight()));
}
