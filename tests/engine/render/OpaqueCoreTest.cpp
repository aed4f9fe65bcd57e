// Large sprites drawn in two parts: the opaque core of a picture without blending, the rest
// blended. Which core a picture has, how a batch is cut, and that the pixels stay the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/OpaqueCore.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::gpu {
namespace {

// A picture whose alpha at each texel `alpha(x, y)` says (bottom row first).
std::vector<std::uint8_t> Picture(int w, int h, const std::function<std::uint8_t(int, int)>& alpha) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 5), p[2] = 120, p[3] = alpha(x, y);
    }
  return rgba;
}

bool AllOpaque(int w, const std::vector<std::uint8_t>& rgba, IntRect r) {
  for (int y = r.y - 1; y < r.y + r.height + 1; ++y)
    for (int x = r.x - 1; x < r.x + r.width + 1; ++x)
      if (rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] != 255) return false;
  return true;
}

TEST(OpaqueCore, FoundInsideTheOpaqueShapeWithAMarginForBilinearSamples) {
  auto full = Picture(40, 30, [](int, int) { return 255; });
  EXPECT_EQ(FindOpaqueCore(40, 30, full), (IntRect{1, 1, 38, 28}));

  // A disc with a soft rim: the core lies inside, opaque with its neighbours, and is large.
  auto disc = Picture(64, 64, [](int x, int y) {
    float d = std::hypot(x - 31.5f, y - 31.5f);
    return static_cast<std::uint8_t>(d < 26 ? 255 : d < 32 ? 120 : 0);
  });
  IntRect core = FindOpaqueCore(64, 64, disc);
  ASSERT_FALSE(core.Empty());
  EXPECT_TRUE(AllOpaque(64, disc, core));
  EXPECT_GT(core.width * core.height, 26 * 26);  // the square inscribed in the disc is ~36 x 36

  // A picture opaque everywhere but its middle column has nothing there to draw opaque.
  auto ring = Picture(40, 40, [](int x, int) { return x == 20 ? 0 : 255; });
  EXPECT_TRUE(FindOpaqueCore(40, 40, ring).Empty());
  EXPECT_TRUE(FindOpaqueCore(40, 40, Picture(40, 40, [](int, int) { return 254; })).Empty());
  EXPECT_TRUE(FindOpaqueCore(12, 12, Picture(12, 12, [](int, int) { return 255; })).Empty());  // too small
  EXPECT_TRUE(FindOpaqueCore(40, 40, std::vector<std::uint8_t>(10)).Empty());                    // wrong size
}

std::vector<Vertex> Quad(Rect r, Rect uv = {0, 0, 1, 1}, Color c = Color::White()) {
  return {{{r.x, r.y, 0}, {uv.x, uv.y}, c},
          {{r.xMax(), r.y, 0}, {uv.xMax(), uv.y}, c},
          {{r.xMax(), r.yMax(), 0}, {uv.xMax(), uv.yMax()}, c},
          {{r.x, r.yMax(), 0}, {uv.x, uv.yMax()}, c}};
}

std::vector<std::uint32_t> Indices(std::size_t quads) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t k = 0; k < quads; ++k)
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.push_back(k * 4 + i);
  return out;
}

TEST(OpaqueCore, ABatchIsCutAroundItsLargeQuadsAndKeepsItsOrder) {
  const Mat4 pixels = Mat4::Ortho(0, 200, 0, 200, -1, 1);
  const IntRect view{0, 0, 200, 200};
  const Rect core{0.25f, 0.25f, 0.5f, 0.5f};
  std::vector<Vertex> batch = Quad({0, 0, 10, 10});                  // small: stays whole
  for (const Vertex& v : Quad({20, 20, 160, 160})) batch.push_back(v);  // large: cut
  for (const Vertex& v : Quad({0, 0, 10, 10})) batch.push_back(v);      // after it: over its middle
  std::vector<SplitPart> parts = SplitAroundOpaqueCore(batch, Indices(3), core, pixels, view, 4096);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_FALSE(parts[0].opaque);
  EXPECT_EQ(parts[0].vertices.size(), 4u * (1 + 8));  // the small quad and the large one's ring
  EXPECT_TRUE(parts[1].opaque);
  ASSERT_EQ(parts[1].vertices.size(), 4u);
  EXPECT_EQ(parts[1].vertices[0].position, (Vec3{60, 60, 0}));
  EXPECT_EQ(parts[1].vertices[2].position, (Vec3{140, 140, 0}));
  EXPECT_EQ(parts[1].vertices[2].uv, (Vec2{0.75f, 0.75f}));
  EXPECT_FALSE(parts[2].opaque);
  EXPECT_EQ(parts[2].vertices.size(), 4u);

  struct Whole {
    const char* why;
    std::vector<Vertex> quads;
  };
  const Whole whole[] = {
      {"too small on screen", Quad({0, 0, 40, 40})},
      {"faded", Quad({0, 0, 160, 160}, {0, 0, 1, 1}, {1, 1, 1, 0.5f})},
      {"outside the core in the texture", Quad({0, 0, 160, 160}, {0, 0, 0.2f, 0.2f})},
  };
  for (const Whole& w : whole)
    EXPECT_TRUE(SplitAroundOpaqueCore(w.quads, Indices(1), core, pixels, view, 4096).empty()) << w.why;
  std::vector<Vertex> odd = Quad({0, 0, 160, 160});
  EXPECT_TRUE(SplitAroundOpaqueCore(odd, std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}, core, pixels, view, 4096)
                  .empty());
}

// On the GPU, a large soft-edged picture over a busy background, upright, flipped and turned:
// the cut draw gives the pixels of the whole blended one (a rounding step apart at most).
class OpaqueCoreGl : public testing::GlTest {};

TEST_F(OpaqueCoreGl, ACutSpriteLooksLikeTheWholeOne) {
  Device& d = device();
  const int size = testing::kFrameSize;
  auto disc = Picture(48, 48, [](int x, int y) {
    float dist = std::hypot(x - 23.5f, y - 23.5f);
    return static_cast<std::uint8_t>(dist < 21 ? 255 : dist < 24 ? 255 * (24 - dist) / 3 : 0);
  });
  std::shared_ptr<Texture> picture = d.CreateTexture(48, 48, disc);
  ASSERT_GT(picture->OpaqueCoreUv().width, 0);
  std::shared_ptr<Texture> plain = d.CreateTexture(48, 48, Picture(48, 48, [](int x, int) { return x % 2 ? 100 : 200; }));
  Material sprite{shaders::kSpritesDefault}, back{shaders::kSpritesDefault};
  sprite.SetMainTexture(picture);
  back.SetMainTexture(plain);
  const Mat4 turned = Mat4::TRS({32, 32, 0}, Quat::AngleAxis(30, {0, 0, 1}), {1, 1, 1});
  struct Case {
    const char* name;
    Rect rect, uv;
    Mat4 model;
    int cutDraws;  // the ring, the opaque middle, and the background unless the middle hides it
  };
  // Larger than the frame, so that the core on screen is worth cutting; the soft rim still shows.
  // An upright middle covers the whole frame, so the background under it is left out.
  const Case cases[] = {{"upright", {-30, -26, 124, 120}, {0, 0, 1, 1}, {}, 2},
                        {"flipped", {-30, -26, 124, 120}, {1, 0, -1, 1}, {}, 2},
                        {"turned", {-62, -62, 124, 124}, {0, 0, 1, 1}, turned, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int draws = 0;
    auto frame = [&] {
      int before = d.Stats().drawCalls;
      d.BeginRecording();
      d.SetViewProjection(testing::PixelProjection(size, size));
      d.Clear(Color{0.3f, 0.2f, 0.1f, 1});
      testing::DrawPixelRect(d, {0, 0, static_cast<float>(size), static_cast<float>(size)}, back);
      std::vector<Vertex> q = Quad(c.rect, c.uv, Color{1, 0.9f, 0.8f, 1});
      d.DrawVertices(q, Indices(1), sprite, c.model);
      d.EndRecording(true);
      draws = d.Stats().drawCalls - before;
      return d.ReadPixels(nullptr);
    };
    d.ForgetWindow();
    Image cut = frame();
    EXPECT_EQ(draws, c.cutDraws);
    // The same draw with a tint just short of opaque is never cut: the reference.
    sprite.SetColor("_Color", {1, 1, 1, 0.99999f});
    d.ForgetWindow();
    Image whole = frame();
    EXPECT_EQ(draws, 2);
    sprite.SetColor("_Color", {1, 1, 1, 1});
    EXPECT_LE(testing::WorstChannelDifference(cut, whole), 1);
  }
}

}  // namespace
}  // namespace engine::gpu
