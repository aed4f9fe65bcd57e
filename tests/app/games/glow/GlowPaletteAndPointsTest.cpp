// The glow palette and where a mandala stroke's copies go.
#include <gtest/gtest.h>

#include <cmath>

#include "app/games/glow/ColorProvider.h"
#include "app/games/glow/MandalaPointGenerator.h"

namespace {

using engine::Color;
using engine::Vec3;

// Checks two static helpers by value, with no world or frames. The palette tests cover index
// clamping, the gradient built from the palette and the marker colour that stands for that
// gradient. The mandala tests rotate a source point clockwise about the origin and check the
// angle, distance and number of the copies. Angles are measured with GetFullAngle, so its own test
// at the end underpins the seven-copy one.
TEST(GlowPalette, GetColorClampsItsIndexToTheNineColours) {
  struct Case {
    int index;
    int expected;
  };
  for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{4, 4}, Case{8, 8}, Case{20, 8}})
    EXPECT_EQ(ColorProvider::GetColor(c.index), ColorProvider::_colors[c.expected]) << c.index;
  EXPECT_EQ(ColorProvider::GetColor(1), (Color{0, 0.618f, 1, 1}));
}

TEST(GlowPalette, TheRainbowRunsThroughTheFirstEightColoursFullyOpaque) {
  const engine::ColorGradient& rainbow = ColorProvider::GetRainbowColor();
  ASSERT_EQ(rainbow.colorKeys.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    // Eight keys 0.125 apart put the last at 0.875, so Evaluate(1) below reads beyond the final
    // colour key.
    EXPECT_FLOAT_EQ(rainbow.colorKeys[i].time, i * 0.125f);
    EXPECT_EQ(rainbow.colorKeys[i].color, ColorProvider::GetColor(i));
  }
  // 0.5 / 0.125 = 4, so the middle falls exactly on the key at index 4 and no blending with its
  // neighbours is expected.
  Color middle = rainbow.Evaluate(0.5f), fifth = ColorProvider::GetColor(4);
  EXPECT_NEAR(middle.r, fifth.r, 1e-5f);
  EXPECT_NEAR(middle.g, fifth.g, 1e-5f);
  EXPECT_NEAR(middle.b, fifth.b, 1e-5f);
  EXPECT_FLOAT_EQ(rainbow.Evaluate(1).a, 1);
}

TEST(GlowPalette, OnlyNearlyTransparentBlackMeansRainbow) {
  EXPECT_TRUE(ColorProvider::IsRainbow(ColorProvider::kRainbowMarker));
  EXPECT_TRUE(ColorProvider::IsRainbow(Color{1e-6f, 0, 0, 1e-6f}));
  EXPECT_FALSE(ColorProvider::IsRainbow(Color{0, 0, 0, 1}));  // opaque black is a colour
  for (int i = 0; i < ColorProvider::kColorCount; ++i) EXPECT_FALSE(ColorProvider::IsRainbow(ColorProvider::GetColor(i)));
}

TEST(MandalaPoints, ThreeCopiesOfAStrokeAtTheTopSitAThirdOfATurnApart) {
  // 360 / 3 = 120 degrees a step. From (0, 2), the first step lands at (2 sin 120, 2 cos 120) =
  // (1.732, -1), to the right because copies run clockwise.
  auto points = MandalaPointGenerator::GetPoints({0, 2, 0}, 3);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0], (Vec3{0, 2, 0}));
  EXPECT_NEAR(points[1].x, 1.732f, 1e-3f);
  EXPECT_NEAR(points[1].y, -1, 1e-4f);
  EXPECT_NEAR(points[2].x, -1.732f, 1e-3f);
  EXPECT_NEAR(points[2].y, -1, 1e-4f);
}

TEST(MandalaPoints, SevenCopiesStepByWholeDegreesLeavingTheWidestGapLast) {
  Vec3 source{1.5f, -0.5f, 0};
  float start = MandalaPointGenerator::GetFullAngle(source);
  auto points = MandalaPointGenerator::GetPoints(source, 7);
  ASSERT_EQ(points.size(), 7u);
  for (int i = 1; i < 7; ++i) {
    // Adding 360 before the remainder keeps the difference positive when a copy passes straight
    // up. The source is at about 108.4 degrees, so copy 5 reads 3.4, and 3.4 - 108.4 + 360 = 255 =
    // 5 * 51.
    float turned = std::fmod(MandalaPointGenerator::GetFullAngle(points[i]) - start + 360.0f, 360.0f);
    // 360 / 7 is about 51.43 and the fraction is dropped, so the error collects in the closing
    // gap.
    EXPECT_NEAR(turned, 51.0f * i, 1e-2f) << i;  // 51, 102, … 306: 54° back to the stroke
    EXPECT_NEAR(std::hypot(points[i].x, points[i].y), std::hypot(source.x, source.y), 1e-4f);
  }
}

TEST(MandalaPoints, EdgeCountsAndTheCentre) {
  // A stroke begun at the centre has every copy there too.
  for (const Vec3& p : MandalaPointGenerator::GetPoints({0, 0, 0}, 5)) EXPECT_NEAR(std::hypot(p.x, p.y), 0, 1e-6f);
  // No count chosen yet (0) or a single one: the stroke alone, no division by zero.
  for (int n : {0, 1}) EXPECT_EQ(MandalaPointGenerator::GetPoints({1, 2, 0}, n).size(), 1u) << n;
}

TEST(MandalaPoints, FullAngleRunsClockwiseFromStraightUp) {
  struct Case {
    Vec3 point;
    float degrees;
  };
  // The diagonal (-1, 1) checks that the upper left gives 315 and not -45; the centre, which has
  // no direction, gives 0.
  for (const Case& c : {Case{{0, 3, 0}, 0}, Case{{2, 0, 0}, 90}, Case{{0, -1, 0}, 180}, Case{{-4, 0, 0}, 270},
                        Case{{-1, 1, 0}, 315}, Case{{0, 0, 0}, 0}})
    EXPECT_NEAR(MandalaPointGenerator::GetFullAngle(c.point), c.degrees, 1e-3f) << c.point.x << "," << c.point.y;
}

}  // namespace
