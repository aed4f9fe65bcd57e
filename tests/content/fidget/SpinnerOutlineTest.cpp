// The spinners are drawn through an outline of what their art inks (SpinnerShape.h): every
// pixel the bake painted must lie inside it, or a turning spinner would lose a sliver of its
// shadow or rim; and the outline must stay tight, or the spinner would redraw as much as its
// whole quad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/games/fidget/OutlinedSpriteRenderer.h"
#include "content/games/fidget/SpinnerLooks.h"
#include "content/games/fidget/SpinnerShape.h"
#include "engine/core/GameObject.h"
#include "engine/render/gpu/Png.h"
#include "engine/testing/TestWorld.h"

namespace {

using content::games::fidget::ShapePoint;

// Whether a side runs along the picture's own edge, where the quad ended too.
bool OnPictureEdge(ShapePoint a, ShapePoint b) {
  constexpr double kEps = 1e-9;
  auto edge = [&](double u, double v) { return std::fabs(std::fabs(u) - 0.5) < kEps && std::fabs(u - v) < kEps; };
  return edge(a.x, b.x) || edge(a.y, b.y);
}

// How far inside the outline a point lies: its least distance to a side that is not the
// picture's own edge (negative outside).
double Inside(const std::vector<ShapePoint>& outline, ShapePoint p) {
  double least = 1e9;
  for (size_t i = 0; i < outline.size(); ++i) {
    const ShapePoint a = outline[i], b = outline[(i + 1) % outline.size()];
    if (OnPictureEdge(a, b)) continue;
    const double ex = b.x - a.x, ey = b.y - a.y, length = std::hypot(ex, ey);
    if (length < 1e-12) continue;
    least = std::min(least, (ex * (p.y - a.y) - ey * (p.x - a.x)) / length);
  }
  return least;
}

double Area(const std::vector<ShapePoint>& outline) {
  double twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const ShapePoint a = outline[i], b = outline[(i + 1) % outline.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

TEST(SpinnerOutline, HoldsEveryInkedPixelOfEachBakedSpinnerWithATexelToSpare) {
  for (int i = 0; i < content::games::fidget::kSpinnerCount; ++i) {
    const auto& look = content::games::fidget::kSpinnerLooks[i];
    const std::string file =
        std::string(WENDRIX_ASSET_DIR) + "/Sprites/" + content::games::fidget::SpinnerAddress(i);
    auto picture = engine::gpu::LoadPngFile(file);
    ASSERT_TRUE(picture) << file;
    const auto outline = content::games::fidget::SpinnerOutline(look);
    ASSERT_GE(outline.size(), 3u);
    // A texel whose bilinear neighbours reach the outline's edge would still be sampled
    // there; one texel of room keeps the drawn edge at zero alpha.
    const double texel = 1.0 / picture->width;
    int inked = 0, outside = 0;
    for (int y = 0; y < picture->height; ++y)
      for (int x = 0; x < picture->width; ++x) {
        if (picture->rgba[(static_cast<size_t>(y) * picture->width + x) * 4 + 3] == 0) continue;
        ++inked;
        const ShapePoint p{(x + 0.5) / picture->width - 0.5, (y + 0.5) / picture->height - 0.5};
        if (Inside(outline, p) < texel) ++outside;
      }
    EXPECT_GT(inked, picture->width * picture->height / 3) << look.name;
    EXPECT_EQ(outside, 0) << look.name << ": inked pixels at or beyond the outline";
    // Tight: well inside the picture's square, so its box turns with little to spare.
    EXPECT_LT(Area(outline), 0.85) << look.name;
  }
}

TEST(SpinnerOutline, TheRendererMapsTheOutlineOntoTheSpritesRectangle) {
  // A 64 x 32 sprite at 32 px a unit, its pivot at the left: the outline's fractions land on
  // the rectangle (0..2, -0.5..0.5) in the object's space.
  engine::testing::TestWorld tw;
  auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 64, 32}, {0, 0.5f}, 32);
  auto* go = engine::GameObject::Create("Look");
  auto* look = go->AddComponent<OutlinedSpriteRenderer>();
  look->SetSprite(sprite, {{-0.5f, -0.5f}, {0.5f, 0}, {0, 0.5f}});
  const std::vector<engine::Vec2> corners = look->LocalOutline();
  const std::vector<engine::Vec2> expected = {{0, -0.5f}, {2, 0}, {1, 0.5f}};
  ASSERT_EQ(corners.size(), expected.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-5) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-5) << i;
  }
}

}  // namespace
