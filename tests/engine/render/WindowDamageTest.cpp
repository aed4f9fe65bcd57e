// A window that keeps its pixels between frames gets only the region that changed redrawn:
// which region that is, when the whole window is drawn again, and that the pixels come out
// as a whole redraw would make them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/FrameRecorder.h"
#include "engine/render/gpu/OpaqueCover.h"
#include "engine/render/null/NullDevice.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::gpu {
namespace {

constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};

std::vector<Vertex> QuadAt(float x, float y, float size, Color color = Color::White()) {
  return {{{x, y, 0}, {0, 0}, color},
          {{x + size, y, 0}, {1, 0}, color},
          {{x + size, y + size, 0}, {1, 1}, color},
          {{x, y + size, 0}, {0, 1}, color}};
}

CommandPrint Print(std::uint64_t print, IntRect bounds) { return {print, bounds}; }

struct RegionCase {
  const char* name;
  std::vector<CommandPrint> before, after;
  IntRect changed;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class Region : public ::testing::TestWithParam<RegionCase> {};

TEST_P(Region, CoversWhatChangedAndNothingElse) {
  EXPECT_EQ(ChangedRegion(GetParam().before, GetParam().after), GetParam().changed);
}

const IntRect kWhole{0, 0, 100, 100};

INSTANTIATE_TEST_SUITE_P(
    Cases, Region,
    ::testing::Values(
        RegionCase{"same_frame", {Print(1, kWhole), Print(2, {10, 10, 5, 5})},
                   {Print(1, kWhole), Print(2, {10, 10, 5, 5})}, {}},
        // Moved from one place to another: both places, and not the background between.
        RegionCase{"moved",
                   {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Print(3, {80, 80, 5, 5})},
                   {Print(1, kWhole), Print(4, {20, 10, 5, 5}), Print(3, {80, 80, 5, 5})},
                   {10, 10, 15, 5}},
        RegionCase{"two_changes_far_apart",
                   {Print(1, kWhole), Print(2, {0, 0, 5, 5}), Print(3, {90, 90, 5, 5})},
                   {Print(1, kWhole), Print(5, {0, 0, 5, 5}), Print(6, {90, 90, 5, 5})},
                   {0, 0, 95, 95}},
        RegionCase{"background_changed", {Print(1, kWhole), Print(2, {10, 10, 5, 5})},
                   {Print(7, kWhole), Print(2, {10, 10, 5, 5})}, kWhole},
        // A picture that came or went: what lies between the common start and end.
        RegionCase{"one_came",
                   {Print(1, kWhole), Print(3, {80, 80, 5, 5})},
                   {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Print(3, {80, 80, 5, 5})},
                   {10, 10, 5, 5}},
        RegionCase{"one_went",
                   {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Print(3, {80, 80, 5, 5})},
                   {Print(1, kWhole), Print(3, {80, 80, 5, 5})}, {10, 10, 5, 5}},
        RegionCase{"nothing_before", {}, {Print(1, {5, 5, 10, 10})}, {5, 5, 10, 10}},
        // Two pictures changing places in the drawing order change what shows where they meet.
        RegionCase{"order_swapped", {Print(2, {10, 10, 5, 5}), Print(3, {12, 12, 5, 5})},
                   {Print(3, {12, 12, 5, 5}), Print(2, {10, 10, 5, 5})}, {10, 10, 7, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// An opaque picture over all of its box (a panel: prints 3 and 7 below), and a pass over
// tiles (an added glow).
CommandPrint Panel(std::uint64_t print, IntRect bounds) { return {print, bounds}; }
bool IsPanel(const CommandPrint& c) { return c.print == 3 || c.print == 7; }
CommandPrint Tiles(std::uint64_t print, std::vector<IntRect> tiles) {
  CommandPrint c{print};
  for (const IntRect& t : tiles) c.bounds = IntRect::Union(c.bounds, t);
  c.tiles = std::move(tiles);
  return c;
}

long long Area(const std::vector<IntRect>& rects) {
  long long area = 0;
  for (const IntRect& r : rects) area += r.Area();
  return area;
}

struct KeptCase {
  const char* name;
  std::vector<CommandPrint> before, after;
  IntRect changed;
  IntRect kept;       // must be kept all over, inside `changed`
  IntRect notKept;    // must not be kept anywhere
  long long keptArea; // of the kept rectangles, which must not overlap `notKept`
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class Kept : public ::testing::TestWithParam<KeptCase> {};

// What a frame keeps: where an unchanged opaque picture lies over what changed, and nothing
// drawn after it changed there.
TEST_P(Kept, IsWhereAnUnchangedOpaquePictureHidesTheChangesUnderIt) {
  const KeptCase& c = GetParam();
  OpaqueOf opaqueOf = [&](std::size_t k) {
    return IsPanel(c.after[k]) ? std::vector<IntRect>{c.after[k].bounds} : std::vector<IntRect>{};
  };
  FrameChanges changes = CompareFrames(c.before, c.after, &opaqueOf);
  EXPECT_EQ(changes.changed, c.changed);
  EXPECT_EQ(ChangedRegion(c.before, c.after), c.changed);
  std::vector<IntRect> kept = changes.unchanged;
  for (const IntRect& r : kept) EXPECT_EQ(IntRect::Intersect(r, c.changed), r) << "kept outside the changed region";
  if (!c.kept.Empty()) {
    std::optional<std::vector<IntRect>> left = Uncovered(IntRect::Intersect(c.kept, c.changed), kept, 64);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->empty()) << "part of the panel is not kept";
  }
  for (const IntRect& r : kept) EXPECT_TRUE(IntRect::Intersect(r, c.notKept).Empty());
  EXPECT_EQ(Area(kept), c.keptArea);
}

const IntRect kPanel{0, 0, 100, 30};

INSTANTIATE_TEST_SUITE_P(
    Cases, Kept,
    ::testing::Values(
        // A sprite moving under the panel changes nothing that shows.
        KeptCase{"sprite_under_the_panel",
                 {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Panel(3, kPanel)},
                 {Print(1, kWhole), Print(4, {20, 12, 5, 5}), Panel(3, kPanel)},
                 {10, 10, 15, 7}, kPanel, {}, 15 * 7},
        // An icon on the panel that changes: the panel is kept all round it.
        KeptCase{"icon_on_the_panel_changed",
                 {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Panel(3, kPanel), Print(5, {40, 5, 10, 10})},
                 {Print(1, kWhole), Print(4, {20, 12, 5, 5}), Panel(3, kPanel), Print(6, {40, 5, 10, 10})},
                 {10, 5, 40, 12}, {}, {40, 5, 10, 10}, 40 * 12 - 100},
        KeptCase{"the_panel_moved",
                 {Print(1, kWhole), Panel(3, kPanel)},
                 {Print(1, kWhole), Panel(7, {0, 2, 100, 30})},
                 {0, 0, 100, 32}, {}, kWhole, 0},
        // Commands that came before the panel leave it matched with itself.
        KeptCase{"one_came_under_the_panel",
                 {Print(1, kWhole), Panel(3, kPanel), Print(8, {0, 50, 5, 5})},
                 {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Panel(3, kPanel), Print(8, {0, 50, 5, 5})},
                 {10, 10, 5, 5}, kPanel, {}, 25},
        // Different lengths with a changed command after the panel: matched in the middle,
        // and the panel kept where the glow over it cannot reach.
        KeptCase{"glow_over_the_panel",
                 {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Panel(3, kPanel), Tiles(9, {{0, 0, 8, 8}, {90, 60, 8, 8}})},
                 {Print(1, kWhole), Print(4, {20, 12, 5, 5}), Print(5, {60, 12, 5, 5}), Panel(3, kPanel),
                  Tiles(10, {{0, 0, 8, 8}, {90, 70, 8, 8}})},
                 {0, 0, 98, 78}, {8, 0, 92, 30}, {0, 0, 8, 8}, 98 * 30 - 64},
        // A command the panel covers that is gone: its old place is hidden too.
        KeptCase{"one_went_under_the_panel",
                 {Print(1, kWhole), Print(2, {10, 10, 5, 5}), Panel(3, kPanel)},
                 {Print(1, kWhole), Panel(3, kPanel)},
                 {10, 10, 5, 5}, kPanel, {}, 25},
        // What a command reads changed after the panel was drawn: the panel is not kept there.
        KeptCase{"the_panel_reads_a_changed_target",
                 {Print(1, kWhole), Panel(3, kPanel)},
                 {Print(1, kWhole), [] {
                    CommandPrint p = Panel(3, kPanel);
                    p.damage = {0, 0, 10, 10};
                    return p;
                  }()},
                 {0, 0, 10, 10}, {}, kWhole, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The null device keeps its frame's pixels, so it can stand in for a kept window.
class KeptWindow : public ::testing::Test {
 protected:
  std::unique_ptr<NullDevice> device = NullDevice::Create({Backend::Null, 100, 100});
  Material sprite{shaders::kSpritesDefault};

  void SetUp() override { device->SetKeepsWindow(true); }

  // A frame: the background, a still sprite at the top right and one at `x`.
  void Frame(float x, const std::function<void()>& extra = {}) {
    device->BeginRecording();
    device->SetViewProjection(Mat4::Ortho(0, 100, 0, 100, -1, 1));
    device->Clear(Color::Black());
    device->DrawVertices(QuadAt(80, 80, 10), kQuad, sprite);
    device->DrawVertices(QuadAt(x, 10, 10), kQuad, sprite);
    if (extra) extra();
    device->EndRecording(true);
    device->Present();
  }
};

TEST_F(KeptWindow, OnlyTheChangedRegionIsRedrawn) {
  Frame(10);
  EXPECT_EQ(device->LastRedrawnRegion(), (IntRect{0, 0, 100, 100}));  // nothing known yet
  Frame(10);
  EXPECT_TRUE(device->LastRedrawnRegion().Empty());
  EXPECT_TRUE(device->LastFrameDraws().empty());

  Frame(30);
  IntRect region = device->LastRedrawnRegion();
  EXPECT_LE(region.x, 10);
  EXPECT_GE(region.x + region.width, 40);
  EXPECT_LE(region.y, 10);
  EXPECT_GE(region.y + region.height, 20);
  EXPECT_LT(region.y + region.height, 80);  // the still sprite at the top stays as it is
  // The clear and the moving sprite are carried out inside the region; the still one is not.
  ASSERT_EQ(device->LastFrameDraws().size(), 1u);
  ASSERT_TRUE(device->LastFrameDraws()[0].scissor);
  EXPECT_EQ(*device->LastFrameDraws()[0].scissor, region);
  EXPECT_EQ(device->LastFrameStats().clears, 1);
}

TEST_F(KeptWindow, WhatAnUnchangedOpaquePanelHidesIsNotRedrawn) {
  const IntRect panel{0, 0, 50, 50};
  auto frame = [&](float x) {
    device->BeginRecording();
    device->SetViewProjection(Mat4::Ortho(0, 100, 0, 100, -1, 1));
    device->Clear(Color::Black());
    device->DrawVertices(QuadAt(x, 10, 10), kQuad, sprite);  // under the panel
    device->DrawVertices(QuadAt(0, 0, 50), kQuad, sprite);   // the panel, opaque
    device->DrawVertices(QuadAt(20, 20, 10), kQuad, sprite); // a still icon on it
    device->DrawVertices(QuadAt(x, 80, 10), kQuad, sprite);  // above it
    device->EndRecording(true);
    device->Present();
  };
  frame(10);
  frame(10);
  frame(30);
  // The changes span the panel, which is left out of what is redrawn.
  IntRect region = device->LastRedrawnRegion();
  EXPECT_LE(region.y, 10);
  EXPECT_GE(region.y + region.height, 90);
  ASSERT_FALSE(device->LastRedrawnParts().empty());
  for (const IntRect& part : device->LastRedrawnParts()) EXPECT_TRUE(IntRect::Intersect(part, panel).Empty());
  // The sprite under the panel and the icon on it are not drawn; the panel only at its edge,
  // which its box reaches past its pixels; the sprite above it is drawn.
  ASSERT_EQ(device->LastFrameDraws().size(), 2u);
  for (const DrawRecord& d : device->LastFrameDraws()) {
    ASSERT_TRUE(d.scissor);
    EXPECT_TRUE(IntRect::Intersect(*d.scissor, panel).Empty());
  }
  EXPECT_EQ(device->LastFrameDraws()[1].vertices[0].position.y, 80);
}

TEST_F(KeptWindow, TheWholeWindowIsRedrawnWhenItsContentsAreInDoubt) {
  struct Doubt {
    const char* what;
    std::function<void()> between;
  };
  const Doubt doubts[] = {
      {"a draw into the window outside a recorded frame",
       [&] { device->DrawVertices(QuadAt(50, 50, 5), kQuad, sprite); }},
      {"the window forgotten (uncovered on screen)", [&] { device->ForgetWindow(); }},
      {"a resize", [&] { device->SetFrameSize(100, 90); }},
      {"a frame cut short by a read-back", [&] {
         device->BeginRecording();
         device->Clear(Color::Black());
         device->ReadPixels(nullptr);
         device->EndRecording(true);
       }},
  };
  for (const Doubt& d : doubts) {
    SCOPED_TRACE(d.what);
    device->SetFrameSize(100, 100);
    Frame(10);
    Frame(10);
    d.between();
    Frame(10);
    EXPECT_EQ(device->LastRedrawnRegion(), (IntRect{0, 0, device->FrameWidth(), device->FrameHeight()}));
  }
}

TEST_F(KeptWindow, APictureDrawnIntoATargetRedrawsWhereTheTargetShows) {
  auto target = device->CreateRenderTarget(8, 8);
  Material shown{shaders::kSpritesDefault};
  shown.SetMainTexture(target->ColorTexture());
  auto showTarget = [&] { device->DrawVertices(QuadAt(50, 50, 20), kQuad, shown); };
  Frame(10, showTarget);
  Frame(10, showTarget);
  ASSERT_TRUE(device->LastRedrawnRegion().Empty());
  // Painted between frames, as a game paints its canvas from an input handler.
  device->SetRenderTarget(target);
  device->Clear(Color{1, 0, 0, 1});
  device->SetRenderTarget(nullptr);
  Frame(10, showTarget);
  IntRect region = device->LastRedrawnRegion();
  EXPECT_LE(region.x, 50);
  EXPECT_GE(region.x + region.width, 70);
  EXPECT_LT(region.x + region.width, 80);
}

// A ribbon of quads along x from x = 10, 6 px a segment, its UVs running 0..1 along it: a
// line being drawn, which grows at its end and stretches its UVs over the new length.
std::pair<std::vector<Vertex>, std::vector<std::uint32_t>> Ribbon(int segments) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i <= segments; ++i) {
    float x = 10.0f + 6.0f * static_cast<float>(i), u = static_cast<float>(i) / static_cast<float>(segments);
    vertices.push_back({{x, 45, 0}, {u, 0}, Color::White()});
    vertices.push_back({{x, 55, 0}, {u, 1}, Color::White()});
  }
  for (std::uint32_t a = 0; a + 2 < vertices.size(); a += 2)
    for (std::uint32_t k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices.push_back(k);
  return {vertices, indices};
}

TEST_F(KeptWindow, ALineThatGrowsRedrawsOnlyAroundItsNewEndUnlessItsPictureStretches) {
  struct Case {
    const char* what;
    std::shared_ptr<Texture> texture;
    bool wholeLine;  // redrawn from its start, not only around its new end
  };
  std::vector<std::uint8_t> stripes(16 * 16 * 4, 255);
  for (std::size_t i = 0; i < stripes.size(); i += 8) stripes[i] = 0;
  const Case cases[] = {
      {"plain colour: its UVs pick the one texel there is", nullptr, false},
      {"a picture along it: every texel moves", device->CreateTexture(16, 16, stripes), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Material line{shaders::kSpritesDefault};
    if (c.texture) line.SetMainTexture(c.texture);
    int segments = 8;
    auto drawLine = [&] {
      auto [vertices, indices] = Ribbon(segments);
      device->DrawVertices(vertices, indices, line);
    };
    Frame(10, drawLine);
    Frame(10, drawLine);
    segments = 9;
    Frame(10, drawLine);
    IntRect region = device->LastRedrawnRegion();
    if (c.wholeLine)
      EXPECT_LE(region.x, 10);
    else
      EXPECT_GE(region.x, 10 + 6 * 8 - 1);
    EXPECT_LE(region.x, 10 + 6 * 8);
    EXPECT_GE(region.x + region.width, 10 + 6 * 9);
    EXPECT_LE(region.y, 45);
    EXPECT_GE(region.y + region.height, 55);
  }
}

TEST_F(KeptWindow, AWindowThatDoesNotKeepItsPixelsIsAlwaysRedrawnWhole) {
  device->SetKeepsWindow(false);
  Frame(10);
  Frame(10);
  EXPECT_EQ(device->LastRedrawnRegion(), (IntRect{0, 0, 100, 100}));
  EXPECT_EQ(device->LastFrameDraws().size(), 2u);
}

// On the GPU: frames of sprites that move, turn, fade and come and go, each compared with
// the same frame drawn whole.
class KeptGlWindow : public testing::GlTest {};

// Whether the last frame left part of its changed region out of what it redrew.
bool KeptPartOfTheRegion(const Device& d) {
  return Area(d.LastRedrawnParts()) < d.LastRedrawnRegion().Area();
}

// A frame drawn into the kept window and presented, then the same frame drawn whole.
struct KeptFrame {
  int worst = 0;         // the worst difference of a channel between the two pictures
  IntRect region;        // what the kept frame changed
  bool keptPart = false; // whether it left part of that out of what it redrew
};
KeptFrame KeptAgainstWhole(Device& d, const std::function<void()>& drawFrame) {
  KeptFrame result;
  d.BeginRecording();
  drawFrame();
  d.EndRecording(true);
  d.Present();
  result.region = d.LastRedrawnRegion();
  result.keptPart = KeptPartOfTheRegion(d);
  Image inParts = d.ReadPixels(nullptr);
  d.ForgetWindow();
  d.BeginRecording();
  drawFrame();
  d.EndRecording(true);
  // A software rasteriser takes a faster path for a rectangle over the whole window than
  // for one cut by a scissor, and the two may round a channel one step apart.
  result.worst = testing::WorstChannelDifference(inParts, d.ReadPixels(nullptr));
  return result;
}

TEST_F(KeptGlWindow, RedrawingTheChangesGivesTheSamePixelsAsRedrawingAll) {
  Device& d = device();
  if (!d.KeepsWindow()) GTEST_SKIP() << "this window does not keep its pixels between frames";
  const int size = testing::kFrameSize;
  std::vector<std::uint8_t> checker(16 * 16 * 4);
  for (int i = 0; i < 16 * 16; ++i) {
    bool dark = ((i % 16) / 4 + (i / 16) / 4) % 2 == 0;
    checker[i * 4 + 0] = dark ? 40 : 220, checker[i * 4 + 1] = static_cast<std::uint8_t>(i), checker[i * 4 + 2] = 90;
    checker[i * 4 + 3] = static_cast<std::uint8_t>(i % 3 == 0 ? 255 : 128 + i % 100);
  }
  Material picture{shaders::kSpritesDefault};
  picture.SetMainTexture(d.CreateTexture(16, 16, checker));
  Material flat = testing::SolidColor(Color{0.2f, 0.4f, 0.9f, 1});
  Material panel = testing::SolidColor(Color{0.9f, 0.5f, 0.6f, 1});

  auto drawFrame = [&](int frame) {
    d.SetViewProjection(testing::PixelProjection(size, size));
    d.Clear(Color{0.1f, 0.1f, 0.1f, 1});
    testing::DrawPixelRect(d, {0, 0, static_cast<float>(size), static_cast<float>(size)}, flat);
    testing::DrawPixelRect(d, {4, 40, 12, 12}, picture);  // still
    float x = static_cast<float>(frame * 3 % 40);
    testing::DrawPixelRect(d, {x, 8, 14.5f, 14.5f}, picture, Color{1, 1, 1, 0.25f + (frame % 4) * 0.25f});
    if (frame % 3 != 0) testing::DrawPixelRect(d, {30, 30, 20, 9}, picture, Color{1, 0.5f, 0.5f, 1});
    Mat4 turn = Mat4::TRS({44, 16, 0}, Quat::AngleAxis(frame * 17.0f, {0, 0, 1}), {1, 1, 1});
    d.DrawVertices(QuadAt(-6, -6, 12), kQuad, picture, turn);
    // An opaque panel over the top of what moves, with an icon on it that changes now and
    // then, and a sprite moving above it: the panel is kept where nothing over it changed.
    d.DrawVertices(QuadAt(static_cast<float>(frame % 4 * 7), 30, 9), kQuad, picture);
    testing::DrawPixelRect(d, {0, 34, static_cast<float>(size), 22}, panel);
    testing::DrawPixelRect(d, {6, 40, 8, 8}, picture, Color{1, 1, 1, frame % 3 == 0 ? 1.0f : 0.5f});
    testing::DrawPixelRect(d, {static_cast<float>(frame * 5 % 50), 57, 6, 6}, picture);
  };
  bool keptPanel = false;
  d.ForgetWindow();
  for (int frame = 0; frame < 12; ++frame) {
    SCOPED_TRACE(frame);
    KeptFrame kept = KeptAgainstWhole(d, [&] { drawFrame(frame); });
    ASSERT_LE(kept.worst, 1);
    if (frame > 0) {
      EXPECT_LT(kept.region.width * kept.region.height, size * size);
      keptPanel = keptPanel || kept.keptPart;
    }
  }
  EXPECT_TRUE(keptPanel) << "no frame left the panel out of what it redrew";
}

// Frames made at random from a seed: sprites that come, go, move and fade, opaque panels that
// now and then move, with icons on them that change; each kept frame against the same frame
// drawn whole.
TEST_F(KeptGlWindow, RandomFramesRedrawnInPartsLookAsDrawnWhole) {
  Device& d = device();
  if (!d.KeepsWindow()) GTEST_SKIP() << "this window does not keep its pixels between frames";
  const int size = testing::kFrameSize;
  std::vector<std::uint8_t> rgba(8 * 8 * 4);
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37 % 256 | (i % 4 == 3 ? 128 : 0));
  Material picture{shaders::kSpritesDefault};
  picture.SetMainTexture(d.CreateTexture(8, 8, rgba));
  Material panelColour = testing::SolidColor(Color{0.3f, 0.8f, 0.4f, 1});
  struct Sprite {
    Rect at;
    float alpha;
  };
  struct Panel {
    Rect at;
    bool icon;
  };
  bool keptSome = false;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    std::vector<Sprite> sprites;
    std::vector<Panel> panels = {{{0, 0, 64, 20}, true}, {{10, 34, 40, 22}, false}};
    auto drawFrame = [&] {
      d.SetViewProjection(testing::PixelProjection(size, size));
      d.Clear(Color{0.1f, 0.1f, 0.2f, 1});
      for (std::size_t i = 0; i < sprites.size(); ++i) {
        testing::DrawPixelRect(d, sprites[i].at, picture, Color{1, 1, 1, sprites[i].alpha});
        if (i < panels.size()) {
          testing::DrawPixelRect(d, panels[i].at, panelColour);
          if (panels[i].icon) testing::DrawPixelRect(d, {panels[i].at.x + 4, panels[i].at.y + 4, 6, 6}, picture);
        }
      }
    };
    d.ForgetWindow();
    for (int frame = 0; frame < 24; ++frame) {
      SCOPED_TRACE(frame);
      // Something comes, goes, moves or fades; now and then a panel moves or its icon changes.
      int what = static_cast<int>(uniform(0, 5));
      if (what == 0 || sprites.size() < 2)
        sprites.push_back({{uniform(-4, 60), uniform(-4, 60), uniform(3, 16), uniform(3, 16)}, uniform(0.3f, 1)});
      else if (what == 1 && sprites.size() > 2)
        sprites.erase(sprites.begin() + static_cast<long>(uniform(0, static_cast<float>(sprites.size()) - 0.01f)));
      for (Sprite& s : sprites)
        if (uniform(0, 1) < 0.4f) s.at.x += uniform(-6, 6), s.at.y += uniform(-6, 6), s.alpha = uniform(0.3f, 1);
      if (uniform(0, 1) < 0.15f) panels[0].at.y = uniform(0, 8);
      if (uniform(0, 1) < 0.3f) panels[1].icon = !panels[1].icon;
      KeptFrame kept = KeptAgainstWhole(d, drawFrame);
      ASSERT_LE(kept.worst, 1);
      keptSome = keptSome || kept.keptPart;
    }
  }
  EXPECT_TRUE(keptSome) << "no frame left a panel out of what it redrew";
}

}  // namespace
}  // namespace engine::gpu
