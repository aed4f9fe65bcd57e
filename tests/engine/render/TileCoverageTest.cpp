// The tiles the additive glow is added over: marks never miss a pixel a triangle can touch,
// grow by the glow's reach along both axes, and come back as rectangles that cover exactly
// the marked tiles without overlapping (an overlap would add the glow twice). Triangles too
// faint to glow are left unmarked when the draw says how much light its colours add. Of
// those, the pass keeps the tiles from which it can read a colour of the glow that is not black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gpu/ColouredTiles.h"
#include "engine/render/gpu/TileCoverage.h"

namespace engine::gpu {
namespace {

// A case's name as a test name: its words joined by underscores.
struct CaseName {
  std::string operator()(const auto& info) const {
    std::string name = info.param.name;
    for (char& c : name)
      if (c == ' ') c = '_';
    return name;
  }
};

// How many of the rectangles cover each pixel of a width x height target.
std::vector<int> Layers(const std::vector<IntRect>& rects, int width, int height) {
  std::vector<int> layers(static_cast<std::size_t>(width) * height, 0);
  for (const IntRect& r : rects)
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) ++layers[static_cast<std::size_t>(y * width + x)];
  return layers;
}

struct RectsCase {
  const char* name;
  std::vector<IntRect> marks;
  int grow;
};

class CoverageRects : public ::testing::TestWithParam<RectsCase> {};

TEST_P(CoverageRects, CoverEveryMarkedTileOnceAndNothingElse) {
  constexpr int kWidth = 37, kHeight = 29, kTile = 4;  // the last column and row of tiles are cut short
  TileCoverage coverage;
  coverage.Reset(kWidth, kHeight, kTile);
  for (const IntRect& m : GetParam().marks) coverage.Mark(m);
  coverage.Grow(GetParam().grow);
  std::vector<int> layers = Layers(coverage.Rects(), kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int expected = coverage.Marked(x / kTile, y / kTile) ? 1 : 0;
      ASSERT_EQ(layers[static_cast<std::size_t>(y * kWidth + x)], expected) << "pixel " << x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CoverageRects,
    ::testing::Values(RectsCase{"nothing", {}, 3}, RectsCase{"one pixel", {{9, 9, 1, 1}}, 0},
                      RectsCase{"grown to a square", {{17, 13, 2, 2}}, 6},
                      RectsCase{"an L and a far corner", {{0, 0, 30, 3}, {0, 0, 3, 20}, {36, 28, 5, 5}}, 0},
                      RectsCase{"two that grow into one", {{4, 4, 2, 2}, {16, 8, 2, 2}}, 5},
                      RectsCase{"staggered rows", {{0, 0, 8, 4}, {4, 4, 8, 4}, {0, 8, 8, 4}}, 0},
                      RectsCase{"everything", {{-5, -5, 100, 100}}, 2}),
    CaseName{});

TEST(TileCoverage, GrowsBySquareReachRoundedUpToWholeTiles) {
  TileCoverage coverage;
  coverage.Reset(64, 64, 4);
  coverage.Mark({30, 30, 1, 1});  // tile (7, 7)
  coverage.Grow(5);               // two tiles each way
  for (int row = 0; row < coverage.Rows(); ++row)
    for (int column = 0; column < coverage.Columns(); ++column)
      EXPECT_EQ(coverage.Marked(column, row), column >= 5 && column <= 9 && row >= 5 && row <= 9)
          << column << ", " << row;
}

TEST(TileCoverage, MarksTheBoxOfEachTriangleAndAllOfTheClipBehindTheEye) {
  TileCoverage coverage;
  coverage.Reset(64, 64, 8);
  // Clip space onto a 64 x 64 viewport: x = -1 + 2 px / 64.
  auto at = [](float px, float py, float w = 1) {
    return Vertex{{(-1 + px / 32) * w, (-1 + py / 32) * w, 0}, {}};
  };
  std::vector<Vertex> vertices = {at(10, 10), at(14, 10), at(10, 14), at(50, 50), at(54, 50), at(50, 54)};
  coverage.MarkTriangles(vertices, {}, Mat4{}, {0, 0, 64, 64}, {0, 0, 64, 64});
  EXPECT_TRUE(coverage.Marked(1, 1));
  EXPECT_TRUE(coverage.Marked(6, 6));
  EXPECT_FALSE(coverage.Marked(3, 3));  // between the two
  EXPECT_FALSE(coverage.Marked(6, 1));

  coverage.Reset(64, 64, 8);
  Mat4 flip;  // w = -1: behind the eye
  flip.at(3, 3) = -1;
  std::vector<std::uint32_t> indices = {0, 1, 2};
  coverage.MarkTriangles(vertices, indices, flip, {0, 0, 64, 64}, {0, 0, 32, 16});
  EXPECT_TRUE(coverage.Marked(3, 1));
  EXPECT_FALSE(coverage.Marked(4, 1));
  EXPECT_FALSE(coverage.Marked(3, 2));
}

struct FaintCase {
  const char* name;
  Color corners[3];
  std::optional<float> lightScale;
  bool marked;
};

class FaintTriangles : public ::testing::TestWithParam<FaintCase> {};

// The faint limit is 0.3; each case is one triangle over the tiles (1, 1) to (2, 2).
TEST_P(FaintTriangles, AreLeftUnmarkedOnlyWhenNoPointOfThemCanBeBrightEnough) {
  TileCoverage coverage;
  coverage.Reset(64, 64, 8, 0.3f);
  auto at = [](float px, float py, Color c) { return Vertex{{-1 + px / 32, -1 + py / 32, 0}, {}, c}; };
  const Color* c = GetParam().corners;
  std::vector<Vertex> vertices = {at(10, 10, c[0]), at(20, 10, c[1]), at(10, 20, c[2])};
  coverage.MarkTriangles(vertices, {}, Mat4{}, {0, 0, 64, 64}, {0, 0, 64, 64}, GetParam().lightScale);
  EXPECT_EQ(coverage.Marked(1, 1), GetParam().marked);
  EXPECT_EQ(coverage.Any(), GetParam().marked);
}

constexpr Color kFaded{1, 1, 1, 0.2f}, kLit{1, 1, 1, 1}, kDim{0.2f, 0.2f, 0.2f, 1};
INSTANTIATE_TEST_SUITE_P(
    Lights, FaintTriangles,
    ::testing::Values(FaintCase{"faded all round", {kFaded, kFaded, kFaded}, 1.0f, false},
                      FaintCase{"faded but the shader doubles it", {kFaded, kFaded, kFaded}, 2.0f, true},
                      FaintCase{"light unknown", {kFaded, kFaded, kFaded}, std::nullopt, true},
                      FaintCase{"dim all round", {kDim, kDim, kDim}, 1.0f, false},
                      FaintCase{"one lit corner", {kFaded, kLit, kFaded}, 1.0f, true},
                      // Bright red at one corner, opaque at another: weighed together, an upper bound.
                      FaintCase{"colour and alpha at different corners",
                                {Color{0.6f, 0, 0, 0.2f}, Color{0.1f, 0.1f, 0.1f, 1}, kFaded},
                                1.0f, true},
                      FaintCase{"just below the limit", {Color{0.29f, 0, 0, 1}, kDim, kDim}, 1.0f, false}),
    CaseName{});

TEST(TileCoverage, WithoutAFaintLimitEveryTriangleIsMarked) {
  TileCoverage coverage;
  coverage.Reset(64, 64, 8);
  std::vector<Vertex> vertices = {{{-0.5f, -0.5f, 0}, {}, Color{0, 0, 0, 0}},
                                  {{0, -0.5f, 0}, {}, Color{0, 0, 0, 0}},
                                  {{-0.5f, 0, 0}, {}, Color{0, 0, 0, 0}}};
  coverage.MarkTriangles(vertices, {}, Mat4{}, {0, 0, 64, 64}, {0, 0, 64, 64}, 1.0f);
  EXPECT_TRUE(coverage.Any());
}

struct ColourCase {
  const char* name;
  int width, height, tile;
  std::vector<std::pair<int, int>> lit;  // texels with colour
  Pixel colour;
  SampleReach reach;
};

class ColouredTiles : public ::testing::TestWithParam<ColourCase> {};

// A tile is kept when a coloured texel lies within the reach and the filter's one texel of it,
// along both axes, counted in whole tiles.
TEST_P(ColouredTiles, AreTheTilesWithinReachOfAColouredTexel) {
  const ColourCase& c = GetParam();
  Image image(c.width, c.height, Pixel{0, 0, 0, 255});
  for (auto [x, y] : c.lit) image.Set(x, y, c.colour);
  TileCoverage tiles = TilesReadingColour(image, c.tile, c.reach);
  bool coloured = c.colour.r || c.colour.g || c.colour.b;
  int reach = (static_cast<int>(std::ceil(std::max(c.reach.x, c.reach.y))) + 1 + c.tile - 1) / c.tile;
  ASSERT_EQ(tiles.Columns(), (c.width + c.tile - 1) / c.tile);
  ASSERT_EQ(tiles.Rows(), (c.height + c.tile - 1) / c.tile);
  for (int row = 0; row < tiles.Rows(); ++row)
    for (int column = 0; column < tiles.Columns(); ++column) {
      bool expected = false;
      for (auto [x, y] : c.lit)
        expected |= coloured && std::abs(x / c.tile - column) <= reach && std::abs(y / c.tile - row) <= reach;
      EXPECT_EQ(tiles.Marked(column, row), expected) << "tile " << column << ", " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, ColouredTiles,
    ::testing::Values(ColourCase{"all black", 9, 7, 1, {}, {}, {}},
                      ColourCase{"alpha alone adds no colour", 9, 7, 1, {{4, 3}}, {0, 0, 0, 255}, {}},
                      ColourCase{"one red texel read bilinearly", 9, 7, 1, {{4, 3}}, {1, 0, 0, 255}, {}},
                      ColourCase{"one blue texel read by a blur", 12, 7, 1, {{6, 3}}, {0, 0, 9, 255}, {3.2f, 0}},
                      ColourCase{"in a corner", 9, 7, 1, {{0, 6}}, {0, 40, 0, 255}, {}},
                      ColourCase{"in a tile cut short", 9, 7, 2, {{8, 6}}, {0, 40, 0, 255}, {}},
                      ColourCase{"two apart in tiles", 16, 10, 2, {{1, 1}, {14, 9}}, {200, 0, 0, 255}, {1, 1}}),
    CaseName{});

TEST(TileCoverage, KeepsOnlyTheTilesBothMarkOfTheSameGrid) {
  TileCoverage a, b;
  a.Reset(9, 7, 2);
  b.Reset(9, 7, 2);
  a.Mark({0, 0, 6, 7});
  b.Mark({4, 2, 5, 1});
  a.KeepCommon(b);
  for (int row = 0; row < a.Rows(); ++row)
    for (int c = 0; c < a.Columns(); ++c) EXPECT_EQ(a.Marked(c, row), row == 1 && c == 2) << c << ", " << row;

  TileCoverage other;
  other.Reset(8, 7, 2);  // another size: nothing is taken away
  b.KeepCommon(other);
  EXPECT_TRUE(b.Marked(4, 1));
}

}  // namespace
}  // namespace engine::gpu
