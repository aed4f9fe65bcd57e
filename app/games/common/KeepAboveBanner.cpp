/*
 * Each frame compares the banner's height with the lift already applied, and moves the panel only
 * when it differs.
 */
#include "app/games/common/KeepAboveBanner.h"

#include "app/games/common/GameFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

void KeepAboveBanner::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) _restingY = rect->anchoredPosition().y;
}

void KeepAboveBanner::LateUpdate() {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rect) return;
  auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
  // 100 screen pixels at a canvas scale of 2 give a lift of 50 units.
  float lift = GameFrame::BannerStripPixels() / scale;
  if (lift == _lift) return;
  _lift = lift;
  // Counted from the resting position, so successive lifts never add up.
  rect->SetAnchoredPosition({rect->anchoredPosition().x, _restingY + lift});
}
