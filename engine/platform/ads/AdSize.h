#pragma once
// Banner sizes in the SDK's width units (density-independent points: 160 per inch), the
// way phones measure banners. Pixels follow from the screen's dpi.
#include <string>

namespace engine::platform::ads {

enum class Orientation { Current, Portrait, Landscape };

struct AdSize {
  // As wide as the screen (adaptive banners asked for without a width).
  static constexpr int kFullWidth = -1;

  int width = 320;  // points, or kFullWidth
  int height = 50;  // points
  bool adaptive = false;

  static AdSize Banner() { return {320, 50, false}; }
  static AdSize MediumRectangle() { return {300, 250, false}; }
  static AdSize Leaderboard() { return {728, 90, false}; }
  // An anchored adaptive banner: the height follows the width (about 15 %, kept between a
  // phone's and a tablet's usual strip).
  static AdSize AnchoredAdaptive(Orientation orientation, int width);

  bool operator==(const AdSize&) const = default;
  std::string ToString() const;
};

// Screen pixels per SDK point on the current display.
float PixelsPerPoint();

}  // namespace engine::platform::ads
