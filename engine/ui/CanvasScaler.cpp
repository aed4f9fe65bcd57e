/*
 * Turns the canvas's pixel size into a scale and stores it on the canvas, for root canvases only,
 * since nested ones take their scale from above.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  // Keeps zero and negative sizes out of the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float m = Clamp01(matchWidthOrHeight);
  // Blending logarithms treats doubling and halving as opposites: scales of 2 and 0.5 at a match
  // of 0.5 give 1, where a plain average would give 1.25.
  return std::pow(2.0f, Lerp(std::log2(sx), std::log2(sy), m));
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  canvas->SetScaleFactor(ScaleFor(canvas->pixelSize()));
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

}  // namespace engine
