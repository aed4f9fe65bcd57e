// When a backdrop may be point-sampled without a visible change: only a picture shown at
// one texel a pixel, upright and on the pixel grid; anything else would alias.
#include <gtest/gtest.h>

#include "app/games/common/PixelExactBackdrop.h"

namespace {

using engine::Vec3;

struct Placement {
  const char* what;
  Vec3 bottomLeft, bottomRight, topLeft;  // screen pixels of the picture's corners
  bool exact;
};

// A 720 x 960 picture on a 540 x 960 screen, centred: its left edge 90 pixels off screen.
const Placement kPlacements[] = {
    {"centred on a screen of the same height", {-90, 0, 0}, {630, 0, 0}, {-90, 960, 0}, true},
    {"moved by whole pixels", {-89, 3, 0}, {631, 3, 0}, {-89, 963, 0}, true},
    {"half a pixel off the grid", {-89.5f, 0, 0}, {630.5f, 0, 0}, {-89.5f, 960, 0}, false},
    {"stretched over a taller screen", {-120, 0, 0}, {840, 0, 0}, {-120, 1280, 0}, false},
    {"shrunk onto a smaller screen", {-45, 0, 0}, {315, 0, 0}, {-45, 480, 0}, false},
    {"stretched sideways only", {-100, 0, 0}, {640, 0, 0}, {-100, 960, 0}, false},
    {"turned a little", {-90, 0, 0}, {630, 12, 0}, {-102, 960, 0}, false},
};

TEST(PixelExactBackdrop, PointSamplesOnlyAPictureShownTexelForPixelOnTheGrid) {
  for (const Placement& p : kPlacements)
    EXPECT_EQ(PixelExactBackdrop::ShowsTexelPerPixel(p.bottomLeft, p.bottomRight, p.topLeft, 720, 960), p.exact) << p.what;
}

}  // namespace
