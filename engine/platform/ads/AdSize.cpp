/*
 * Derives adaptive banner heights in points and the points-to-pixels factor from the current
 * display.
 */
#include "engine/platform/ads/AdSize.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Services.h"

namespace engine::platform::ads {

AdSize AdSize::AnchoredAdaptive(Orientation, int width) {
  int reference = width == kFullWidth
                      ? static_cast<int>(std::lround(Services::Display().Width() / PixelsPerPoint()))
                      : width;
  // A width of 360 gives 54; 320 gives 48, raised to 50; 728 gives 109, cut to 90.
  int height = std::clamp(static_cast<int>(std::lround(reference * 0.15)), 50, 90);
  // kFullWidth is kept in the result, so the width still follows the screen while the height is
  // settled here.
  return {width, height, true};
}

std::string AdSize::ToString() const {
  std::string w = width == kFullWidth ? std::string("full width") : std::to_string(width);
  return (adaptive ? "adaptive " : "") + w + "x" + std::to_string(height);
}

float PixelsPerPoint() { return Services::Display().Dpi() / 160.0f; }

}  // namespace engine::platform::ads
