// Where later opaque pictures hide what lies under them: the pixels an upright quad surely
// covers, what of a box such covers leave, and a recorded frame drawing a backdrop only round
// the opaque panels drawn over it later, with the same pixels as drawn whole.
#include <gtest/gtest.h>

#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/OpaqueCover.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu {
namespace {

constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};

std::vector<Vertex> QuadOver(float x0, float y0, float x1, float y1) {
  return {{{x0, y0, 0}, {0, 0}, Color::White()},
          {{x1, y0, 0}, {1, 0}, Color::White()},
          {{x1, y1, 0}, {1, 1}, Color::White()},
          {{x0, y1, 0}, {0, 1}, Color::White()}};
}

struct InsideCase {
  const char* name;
  std::vector<Vertex> quad;
  std::vector<std::uint32_t> indices;
  std::optional<IntRect> inside;
};

void PrintTo(const InsideCase& c, std::ostream* os) { *os << c.name; }

class PixelsInside : public ::testing::TestWithParam<InsideCase> {};

// Pixels of a 16 x 16 target, the quad given in pixels (an orthographic projection onto it).
TEST_P(PixelsInside, AreTheWholePixelsOfAnUprightQuadWithinTheClip) {
  const InsideCase& c = GetParam();
  Mat4 mvp = Mat4::Ortho(0, 16, 0, 16, -1, 1);
  EXPECT_EQ(PixelsInsideQuad(c.quad, c.indices, mvp, {0, 0, 16, 16}, {0, 0, 16, 12}), c.inside);
}

std::vector<std::uint32_t> Indices() { return {kQuad, kQuad + 6}; }

std::vector<Vertex> Triangle() {
  std::vector<Vertex> quad = QuadOver(2, 3, 10, 7);
  quad.pop_back();
  return quad;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelsInside,
    ::testing::Values(
        InsideCase{"on_whole_pixels", QuadOver(2, 3, 10, 7), Indices(), IntRect{2, 3, 8, 4}},
        InsideCase{"part_pixels_at_the_edges_left_out", QuadOver(2.5f, 3.2f, 9.9f, 7.01f), Indices(),
                   IntRect{3, 4, 6, 3}},
        InsideCase{"corners_in_another_order", QuadOver(10, 7, 2, 3), Indices(), IntRect{2, 3, 8, 4}},
        InsideCase{"cut_by_the_clip", QuadOver(-4, 8, 20, 30), Indices(), IntRect{0, 8, 16, 4}},
        InsideCase{"narrower_than_a_pixel", QuadOver(2.2f, 3, 2.9f, 7), Indices(), std::nullopt},
        InsideCase{"outside_the_clip", QuadOver(2, 13, 10, 15), Indices(), std::nullopt},
        InsideCase{"turned",
                   {{{8, 0, 0}, {}, Color::White()},
                    {{16, 8, 0}, {}, Color::White()},
                    {{8, 16, 0}, {}, Color::White()},
                    {{0, 8, 0}, {}, Color::White()}},
                   Indices(),
                   std::nullopt},
        InsideCase{"one_half_drawn_twice", QuadOver(2, 3, 10, 7), {0, 1, 2, 0, 1, 2}, std::nullopt},
        InsideCase{"beyond_the_far_plane",
                   {{{2, 3, 5}, {}, Color::White()},
                    {{10, 3, 5}, {}, Color::White()},
                    {{10, 7, 5}, {}, Color::White()},
                    {{2, 7, 5}, {}, Color::White()}},
                   Indices(),
                   std::nullopt},
        InsideCase{"not_a_quad", Triangle(), {0, 1, 2}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pixel of `area` lies in exactly one part or under a cover, never both.
void ExpectPartition(IntRect area, const std::vector<IntRect>& covers, const std::vector<IntRect>& parts) {
  for (int y = area.y - 1; y <= area.y + area.height; ++y)
    for (int x = area.x - 1; x <= area.x + area.width; ++x) {
      int inParts = 0;
      for (const IntRect& p : parts) inParts += p.Contains(x, y);
      bool covered = false;
      for (const IntRect& c : covers) covered = covered || c.Contains(x, y);
      int expected = area.Contains(x, y) && !covered ? 1 : 0;
      ASSERT_EQ(inParts, expected) << "pixel " << x << "," << y;
    }
}

TEST(Uncovered, IsTheAreaLessTheCoversInPartsThatDoNotOverlap) {
  const IntRect area{0, 0, 20, 16};
  const std::vector<std::vector<IntRect>> coverSets = {
      {},
      {{4, 4, 6, 6}},                                  // inside: four parts round it
      {{-5, 10, 40, 10}},                              // across the top: one part below
      {{0, 0, 20, 16}},                                // all of it
      {{2, 2, 8, 8}, {6, 6, 8, 8}, {30, 30, 4, 4}},    // overlapping, and one that misses
      {{0, 0, 20, 3}, {0, 13, 20, 3}, {5, 5, 10, 2}},  // a panel at each end and one between
  };
  for (const std::vector<IntRect>& covers : coverSets) {
    SCOPED_TRACE(covers.size());
    std::optional<std::vector<IntRect>> parts = Uncovered(area, covers, 16);
    ASSERT_TRUE(parts);
    ExpectPartition(area, covers, *parts);
  }
  EXPECT_EQ(Uncovered(area, std::vector<IntRect>{}, 16), std::vector<IntRect>{area});
  EXPECT_TRUE(Uncovered(area, std::vector<IntRect>{area}, 16)->empty());
}

TEST(Uncovered, GivesNothingWhenItWouldTakeTooManyParts) {
  const IntRect area{0, 0, 20, 16};
  std::vector<IntRect> covers = {{4, 4, 6, 6}};  // four parts
  EXPECT_EQ(Uncovered(area, covers, 4)->size(), 4u);
  EXPECT_FALSE(Uncovered(area, covers, 3));
}

// A cover that cuts the box into parts costs every draw reaching a new part a draw more: it is
// taken only when the pixels it spares pay for those.
TEST(PartsWorthDrawing, TakesACoverOnlyWhenWhatItSparesPaysForTheDrawsItAdds) {
  const IntRect box{0, 0, 100, 100};
  const IntRect middle{20, 20, 60, 60};  // 3600 pixels, cuts the box into four parts
  const IntRect edge{0, 0, 100, 30};     // 3000 pixels along the bottom, the box stays one part
  struct Case {
    const char* what;
    std::vector<IntRect> covers, draws;
    std::vector<IntRect> parts;
  };
  const std::vector<IntRect> across(3, box);  // three draws over all of the box
  const Case cases[] = {
      {"one draw: three more, 3600 pixels pay", {middle}, {box}, *Uncovered(box, std::vector{middle}, 8)},
      {"three draws: nine more do not", {middle}, across, {box}},
      {"at an edge the parts take no draw more", {edge}, across, {{0, 30, 100, 70}}},
      {"draws that reach no new part cost nothing", {middle}, {box, {0, 90, 100, 10}, {0, 90, 100, 10}},
       *Uncovered(box, std::vector{middle}, 8)},
      {"nothing spared", {{200, 200, 10, 10}}, {box}, {box}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PartsWorthDrawing(box, c.covers, c.draws, 1000, 8), c.parts);
  }
  // More parts than allowed: the cover is not taken.
  EXPECT_EQ(PartsWorthDrawing(box, {middle}, std::vector{box}, 1000, 3), std::vector<IntRect>{box});
}

// A frame on the null device: a backdrop over the whole 128 x 128 window, an opaque panel over
// its lower half drawn later, and whatever `between` draws in between. The backdrop's draws
// are those whose shader is Unlit/Texture.
struct BackdropCase {
  const char* name;
  std::function<void(Device&)> between;
  std::vector<IntRect> backdropScissors;  // one per draw of the backdrop; none: drawn once, whole
};

void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }

class Backdrop : public ::testing::TestWithParam<BackdropCase> {};

std::vector<std::uint8_t> Opaque(int texels) { return std::vector<std::uint8_t>(texels * 4, 255); }

// A plain sprite with no picture of its own over (x0, y0)-(x1, y1), in window pixels.
void DrawSprite(Device& d, float x0, float y0, float x1, float y1) {
  Material sprite{shaders::kSpritesDefault};
  d.DrawVertices(QuadOver(x0, y0, x1, y1), kQuad, sprite);
}

TEST_P(Backdrop, IsDrawnOnlyRoundTheOpaquePanelsOverItUnlessAnythingNeedsWhatLiesUnder) {
  const BackdropCase& c = GetParam();
  auto device = NullDevice::Create({Backend::Null, 128, 128});
  device->SetViewProjection(Mat4::Ortho(0, 128, 0, 128, -1, 1));
  Material backdrop{shaders::kUnlitTexture}, panel{shaders::kSpritesDefault};
  backdrop.SetMainTexture(device->CreateTexture(4, 4, Opaque(16)));
  panel.SetMainTexture(device->CreateTexture(4, 4, Opaque(16)));
  device->BeginRecording();
  device->Clear(Color::Black());
  device->DrawVertices(QuadOver(-3, -3, 140, 140), kQuad, backdrop);
  c.between(*device);
  device->DrawVertices(QuadOver(0, 0, 128, 64), kQuad, panel);
  device->EndRecording(true);

  std::vector<std::optional<IntRect>> scissors;
  for (const DrawRecord& d : device->Draws())
    if (d.shader == shaders::kUnlitTexture) scissors.push_back(d.scissor);
  std::vector<std::optional<IntRect>> expected(c.backdropScissors.begin(), c.backdropScissors.end());
  if (expected.empty()) expected.push_back(std::nullopt);
  EXPECT_EQ(scissors, expected);
  EXPECT_EQ(device->FrameStats().clears, 0);  // the window's clear lies under the backdrop
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Backdrop,
    ::testing::Values(BackdropCase{"round_the_panel", [](Device&) {}, {IntRect{0, 64, 128, 64}}},
                      BackdropCase{"a_smaller_picture_within_the_panel_adds_no_part",
                                   [](Device& d) { DrawSprite(d, 16, 16, 32, 32); },
                                   {IntRect{0, 64, 128, 64}}},
                      BackdropCase{"a_second_panel_short_of_whole_pixels",
                                   [](Device& d) {
                                     Material panel{shaders::kSpritesDefault};
                                     panel.SetMainTexture(d.CreateTexture(4, 4, Opaque(16)));
                                     d.DrawVertices(QuadOver(0, 2.5f, 128, 113.5f), kQuad, panel);
                                   },
                                   {IntRect{0, 113, 128, 15}}},
                      BackdropCase{"a_soft_panel_hides_nothing",
                                   [](Device& d) {
                                     Material panel{shaders::kSpritesDefault};
                                     panel.SetColor("_Color", {1, 1, 1, 0.9f});
                                     d.DrawVertices(QuadOver(0, 2.5f, 128, 113.5f), kQuad, panel);
                                   },
                                   {IntRect{0, 64, 128, 64}}},
                      BackdropCase{"a_sliver_beside_the_panel_goes_with_it",
                                   [](Device& d) { DrawSprite(d, 0, 64, 128, 70); },
                                   {IntRect{0, 70, 128, 58}}},
                      BackdropCase{"a_square_not_worth_its_four_parts_is_left_alone",
                                   [](Device& d) { DrawSprite(d, 34, 66, 94, 126); },
                                   {IntRect{0, 64, 128, 64}}},
                      BackdropCase{"window_read_in_between",
                                   [](Device& d) {
                                     auto copy = d.CreateRenderTarget(128, 128);
                                     d.Blit(nullptr, copy.get());
                                   },
                                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Backdrop, WritingStencilItIsDrawnWholeAndAClearUnderACoverKeepsItsStencil) {
  auto device = NullDevice::Create({Backend::Null, 128, 128});
  RenderTargetOptions options;
  options.depthStencil = true;
  auto target = device->CreateRenderTarget(128, 128, options);
  device->BeginRecording();
  device->SetRenderTarget(target);
  device->SetViewProjection(Mat4::Ortho(0, 128, 0, 128, -1, 1));
  device->Clear(ClearValues{Color::Black(), false, 0});
  Material mask{shaders::kSpriteMask}, panel{shaders::kUnlitColor};
  device->DrawVertices(QuadOver(0, 0, 128, 128), kQuad, mask);
  device->DrawVertices(QuadOver(-1, -1, 129, 129), kQuad, panel);
  device->EndRecording(true);
  ASSERT_EQ(device->Draws().size(), 2u);
  EXPECT_EQ(device->Draws()[0].scissor, std::nullopt);
  EXPECT_EQ(device->FrameStats().clears, 1);
}

class BackdropGl : public testing::GlTest {};

// Drawn round the panels or whole, a backdrop under opaque panels with a soft sprite over
// them all gives the same pixels.
TEST_F(BackdropGl, DrawnRoundThePanelsItLooksAsDrawnWhole) {
  Device& d = device();
  const int size = 160;
  std::shared_ptr<RenderTarget> target = d.CreateRenderTarget(size, size);
  ASSERT_TRUE(target);
  std::vector<std::uint8_t> stripes(16 * 16 * 4);
  for (int i = 0; i < 16 * 16; ++i) {
    stripes[i * 4 + 0] = static_cast<std::uint8_t>(i * 7), stripes[i * 4 + 1] = static_cast<std::uint8_t>(i);
    stripes[i * 4 + 2] = 90, stripes[i * 4 + 3] = 255;
  }
  std::vector<std::uint8_t> soft = stripes;
  for (int i = 0; i < 16 * 16; ++i) soft[i * 4 + 3] = static_cast<std::uint8_t>(100 + i % 120);
  Material backdrop{shaders::kUnlitTexture}, panel{shaders::kSpritesDefault}, glass{shaders::kSpritesDefault};
  backdrop.SetMainTexture(d.CreateTexture(16, 16, stripes));
  panel.SetMainTexture(d.CreateTexture(16, 16, stripes));
  glass.SetMainTexture(d.CreateTexture(16, 16, soft));
  auto frame = [&] {
    d.SetRenderTarget(target);
    d.SetViewProjection(testing::PixelProjection(size, size));
    d.Clear(Color{0.3f, 0.2f, 0.1f, 1});
    testing::DrawPixelRect(d, {-3, -2, size + 6.0f, size + 5.0f}, backdrop);
    testing::DrawPixelRect(d, {0, 0, static_cast<float>(size), 40.5f}, panel);
    testing::DrawPixelRect(d, {6.5f, 90, 140, 70}, panel, Color{0.5f, 1, 1, 1});
    testing::DrawPixelRect(d, {2, 8, 90, 130}, glass);
  };
  int before = d.Stats().drawCalls;
  d.BeginRecording();
  frame();
  d.EndRecording(true);
  EXPECT_GT(d.Stats().drawCalls - before, 4);  // the backdrop in parts
  Image cut = d.ReadPixels(target.get());
  frame();  // not recorded: every draw carried out at once, whole
  Image whole = d.ReadPixels(target.get());
  d.SetRenderTarget(nullptr);
  EXPECT_EQ(testing::WorstChannelDifference(cut, whole), 0);
}

}  // namespace
}  // namespace engine::gpu
