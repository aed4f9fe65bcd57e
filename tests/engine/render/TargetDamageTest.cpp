// Render targets keep their pixels, so a recorded frame redraws of each only what changed,
// and passes that read a target are redone only as far as they reach from what changed in
// it: which regions that gives along a chain of passes, when a target is drawn whole again,
// and on the GPU that a bloom redone in part gives the pixels of a bloom redone whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/render/gpu/Bloom.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/FrameRecorder.h"
#include "engine/render/null/NullDevice.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::gpu {
namespace {

struct ReachCase {
  const char* name;
  IntRect texels;
  int texWidth, texHeight;
  SampleReach reach;
  IntRect viewport, expected;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class Reach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(Reach, CoversEveryPixelWhoseSamplesTouchTheChangedTexels) {
  const ReachCase& c = GetParam();
  EXPECT_EQ(ReachOf(c.texels, c.texWidth, c.texHeight, c.reach, c.viewport), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reach,
    ::testing::Values(
        // One to one, one sample: a texel's bilinear neighbours may lean on it.
        ReachCase{"same_size", {10, 20, 4, 2}, 64, 64, {}, {0, 0, 64, 64}, {9, 19, 6, 4}},
        // The blur's outer taps 3.23 texels out along x reach four pixels further that way.
        ReachCase{"blur_along_x", {10, 20, 4, 2}, 64, 64, {3.23f, 0}, {0, 0, 64, 64}, {6, 19, 12, 4}},
        // A quarter-size pass reads four source texels a pixel: a change shrinks to the
        // pixels whose sample lies within a texel of it.
        ReachCase{"downsampled", {7, 7, 18, 10}, 64, 64, {}, {0, 0, 16, 16}, {2, 2, 4, 2}},
        // Scaled up four times, each changed texel reaches about four pixels around it.
        ReachCase{"upsampled", {2, 2, 1, 1}, 16, 16, {}, {0, 0, 64, 64}, {6, 6, 8, 8}},
        ReachCase{"into_an_offset_viewport", {0, 0, 1, 1}, 8, 8, {}, {32, 32, 8, 8}, {32, 32, 2, 2}},
        ReachCase{"whole_texture", {0, 0, 16, 16}, 16, 16, {3.23f, 3.23f}, {0, 0, 64, 64}, {0, 0, 64, 64}},
        ReachCase{"nothing_changed", {}, 16, 16, {3.23f, 0}, {0, 0, 64, 64}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};

std::vector<Vertex> QuadAt(float x, float y, float size) {
  return {{{x, y, 0}, {0, 0}, Color::White()},
          {{x + size, y, 0}, {1, 0}, Color::White()},
          {{x + size, y + size, 0}, {1, 1}, Color::White()},
          {{x, y + size, 0}, {0, 1}, Color::White()}};
}

// A chain on the null device, which keeps the window's pixels when told to: a 64 x 64 picture
// with a square on it, a quarter-size pass reading it, a blur along x of that, and the window
// showing the picture and the blur.
struct Chain {
  std::unique_ptr<NullDevice> device = NullDevice::Create({Backend::Null, 64, 64});
  std::shared_ptr<RenderTarget> picture = device->CreateRenderTarget(64, 64);
  std::shared_ptr<RenderTarget> small = device->CreateRenderTarget(16, 16);
  std::shared_ptr<RenderTarget> blurred = device->CreateRenderTarget(16, 16);

  // What a frame draws; the cases change one thing at a time.
  float squareX = 8;
  float threshold = 0.5f;
  bool pictureClearedInPart = false;

  Chain() { device->SetKeepsWindow(true); }

  void Frame() {
    device->BeginRecording();
    device->SetRenderTarget(picture);
    if (pictureClearedInPart) device->SetScissor(IntRect{0, 0, 64, 32});
    device->Clear(Color::Black());
    device->SetScissor(std::nullopt);
    device->SetViewProjection(Mat4::Ortho(0, 64, 0, 64, -1, 1));
    device->DrawVertices(QuadAt(squareX, 8, 8), kQuad, Material(shaders::kSpritesDefault));

    Material bright(shaders::kBloomBrightPass);
    bright.SetTexture("_MainTex", picture->ColorTexture());
    bright.SetFloat("_Threshold", threshold);
    device->SetRenderTarget(small);
    device->DrawFullscreen(bright, SampleReach{});

    Material blur(shaders::kBloomBlur);
    blur.SetTexture("_MainTex", small->ColorTexture());
    device->SetRenderTarget(blurred);
    device->DrawFullscreen(blur, SampleReach{3.23f, 0});

    Material onto(shaders::kBloomCompositeOnto);
    onto.SetTexture("_MainTex", picture->ColorTexture());
    onto.SetTexture("_GlowTex", blurred->ColorTexture());
    device->SetRenderTarget(nullptr);
    device->DrawFullscreen(onto, SampleReach{});
    device->EndRecording(true);
    device->Present();
  }
};

struct ChainCase {
  const char* name;
  std::function<void(Chain&)> change;  // between the first frame and the second
  IntRect picture, small, blurred, window;
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class ChainRegions : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainRegions, EachStepRedrawsWhatChangedInWhatItReads) {
  const ChainCase& c = GetParam();
  Chain chain;
  chain.Frame();
  chain.Frame();
  c.change(chain);
  chain.Frame();
  EXPECT_EQ(chain.device->LastRedrawnRegion(*chain.picture), c.picture);
  EXPECT_EQ(chain.device->LastRedrawnRegion(*chain.small), c.small);
  EXPECT_EQ(chain.device->LastRedrawnRegion(*chain.blurred), c.blurred);
  EXPECT_EQ(chain.device->LastRedrawnRegion(), c.window);
}

const IntRect kWholePicture{0, 0, 64, 64}, kWholeSmall{0, 0, 16, 16};

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainRegions,
    ::testing::Values(ChainCase{"nothing_changed", [](Chain&) {}, {}, {}, {}, {}},
                      // The square moves 8 px: its old and new boxes, a pixel wider; a quarter of that in
                      // the small pass; four texels more along x in the blur; in the window, the blur's
                      // change scaled back up (the wider of the two things the window reads).
                      ChainCase{"square_moved",
                                [](Chain& c) { c.squareX = 16; },
                                {7, 7, 18, 10},
                                {2, 2, 4, 2},
                                {0, 1, 10, 4},
                                {0, 2, 42, 20}},
                      // A pass whose own settings change is redone whole, and so is all that reads it.
                      ChainCase{"pass_setting_changed",
                                [](Chain& c) { c.threshold = 0.6f; },
                                {},
                                kWholeSmall,
                                kWholeSmall,
                                kWholePicture},
                      // A picture not cleared whole keeps what earlier frames left: its pixels are not the
                      // frame's own doing, so it and all that reads it are redrawn whole.
                      ChainCase{"picture_not_cleared_whole", [](Chain& c) { c.pictureClearedInPart = true; },
                                kWholePicture, kWholeSmall, kWholeSmall, kWholePicture},
                      // Drawn into between frames (a game painting on it): its contents are in doubt.
                      ChainCase{"picture_painted_between_frames",
                                [](Chain& c) {
                                  c.device->SetRenderTarget(c.picture);
                                  c.device->Clear(Color{0, 0, 1, 1});
                                  c.device->SetRenderTarget(nullptr);
                                },
                                kWholePicture, kWholeSmall, kWholeSmall, kWholePicture}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChainRegions, AStillFrameDrawsNothingAtAll) {
  Chain chain;
  chain.Frame();
  chain.Frame();
  EXPECT_TRUE(chain.device->LastFrameDraws().empty());
  EXPECT_EQ(chain.device->LastFrameStats().clears, 0);
}

TEST(ChainRegions, APassReadingATargetDrawnAgainAfterwardsRedrawsAllOfIt) {
  // Ping-pong between two targets: the second read of `small` sees what the first draw
  // into it left, which comparing its commands says nothing about.
  Chain chain;
  auto frame = [&](float x) {
    Device& d = *chain.device;
    d.BeginRecording();
    d.SetRenderTarget(chain.small);
    d.Clear(Color::Black());
    d.SetViewProjection(Mat4::Ortho(0, 16, 0, 16, -1, 1));
    d.DrawVertices(QuadAt(x, 2, 2), kQuad, Material(shaders::kSpritesDefault));
    Material blur(shaders::kBloomBlur);
    blur.SetTexture("_MainTex", chain.small->ColorTexture());
    d.SetRenderTarget(chain.blurred);
    d.DrawFullscreen(blur, SampleReach{3.23f, 0});
    blur.SetTexture("_MainTex", chain.blurred->ColorTexture());
    d.SetRenderTarget(chain.small);
    d.DrawFullscreen(blur, SampleReach{3.23f, 0});
    d.EndRecording(true);
  };
  frame(2);
  frame(2);
  frame(3);
  EXPECT_EQ(chain.device->LastRedrawnRegion(*chain.small), kWholeSmall);
  EXPECT_EQ(chain.device->LastRedrawnRegion(*chain.blurred), kWholeSmall);
}

// On the GPU: a glow like the glow games' over frames in which small things move, appear
// and fade, redone in part, against the same frame bloomed whole by a chain of its own.
class GpuPartialBloom : public testing::GlTest {};

TEST_F(GpuPartialBloom, GivesThePixelsOfABloomRedoneWhole) {
  Device& d = device();
  constexpr int kSide = 160;
  auto makeSource = [&] {
    return d.CreateRenderTarget(kSide, kSide, {false, {TextureFilter::Bilinear, TextureWrap::Clamp}});
  };
  std::shared_ptr<RenderTarget> source = makeSource(), out = d.CreateRenderTarget(kSide, kSide);
  std::shared_ptr<RenderTarget> wholeSource = makeSource(), wholeOut = d.CreateRenderTarget(kSide, kSide);
  BloomSettings glow{0.7f, 0.2f, 4.0f, 4, 2};
  Bloom partial(d), whole(d);
  partial.settings = whole.settings = glow;
  Material flat = testing::SolidColor(Color{0.9f, 0.8f, 0.3f, 1});
  Material dim = testing::SolidColor(Color{0.3f, 0.2f, 0.5f, 1});

  auto drawScene = [&](const std::shared_ptr<RenderTarget>& target, int frame) {
    d.SetRenderTarget(target);
    d.Clear(Color{0.05f, 0.02f, 0.1f, 1});
    testing::DrawPixelRect(d, {4, 4, 150, 20}, dim);    // a panel under the threshold
    testing::DrawPixelRect(d, {30, 60, 100, 6}, flat);  // a finished line
    // What changes stays in the top left corner: the finger's end of a line, a sparkle
    // that blinks, one that fades.
    float x = 10.0f + 2.5f * static_cast<float>(frame);
    testing::DrawPixelRect(d, {x, 120, 5.5f, 5.5f}, flat);
    if (frame % 4 != 1) testing::DrawPixelRect(d, {50, 135, 3, 3}, testing::SolidColor(Color::White()));
    Material fading = testing::SolidColor(Color{1, 0.4f, 0.9f, 0.2f + 0.2f * static_cast<float>(frame % 5)});
    fading.SetBlendMode(BlendMode::Alpha);
    testing::DrawPixelRect(d, {40, 100, 4, 4}, fading);
  };
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    d.BeginRecording();
    drawScene(source, frame);
    partial.Apply(source, out);
    d.EndRecording(true);
    if (frame > 0) {
      IntRect redrawn = d.LastRedrawnRegion(*out);
      EXPECT_LT(redrawn.width * redrawn.height, kSide * kSide / 2);
    }
    drawScene(wholeSource, frame);  // not recorded: carried out whole
    whole.Apply(wholeSource, wholeOut);
    Image kept = d.ReadPixels(out.get()), fresh = d.ReadPixels(wholeOut.get());
    int worst = testing::WorstChannelDifference(kept, fresh);
    // A scissored pass and a whole one may round a channel a step apart.
    ASSERT_LE(worst, 1);
  }
}

// The same for the glow of the additive draws: sparks that move, blink and fade over a
// picture that stays, redone in part and added over the tiles they reach, against the same
// frames carried out whole.
TEST_F(GpuPartialBloom, OfTheAdditiveDrawsGivesThePixelsOfOneRedoneWhole) {
  Device& d = device();
  constexpr int kSide = 160;
  std::shared_ptr<RenderTarget> out = d.CreateRenderTarget(kSide, kSide),
                                wholeOut = d.CreateRenderTarget(kSide, kSide);
  Bloom partial(d), whole(d);
  partial.settings = whole.settings = BloomSettings{0.5f, 0.2f, 2.0f, 4, 1, true};
  Material dim = testing::SolidColor(Color{0.3f, 0.2f, 0.5f, 1});
  auto spark = [](Color c) {
    Material m = testing::SolidColor(c);
    m.SetBlendMode(BlendMode::Additive);
    return m;
  };
  auto rect = [&](Rect r, const Material& m) { testing::DrawPictureRect(d, r, m, kSide, kSide); };
  auto drawScene = [&](int frame, bool clear) {
    if (clear) d.Clear(Color{0.05f, 0.02f, 0.1f, 1});
    rect({4, 4, 150, 20}, dim);
    rect({30, 60, 4, 4}, spark(Color{0.9f, 0.8f, 0.3f, 1}));  // stays
    float x = 10.0f + 2.5f * static_cast<float>(frame);
    rect({x, 120, 5.5f, 5.5f}, spark(Color{0.4f, 0.7f, 1, 1}));
    if (frame % 4 != 1) rect({50, 135, 3, 3}, spark(Color::White()));
    rect({40, 100, 4, 4}, spark(Color{1, 0.4f, 0.9f, 1} * (0.2f + 0.2f * static_cast<float>(frame % 5))));
  };
  auto bloomed = [&](Bloom& bloom, const std::shared_ptr<RenderTarget>& target, int frame) {
    d.SetRenderTarget(target);
    std::optional<IntRect> glowViewport = bloom.BeginAdditive(kSide, kSide, {0, 0, kSide, kSide});
    ASSERT_TRUE(glowViewport);
    d.SetViewport(*glowViewport);
    drawScene(frame, false);
    bloom.EndAdditive();
    drawScene(frame, true);
    bloom.AddAdditiveGlow(target);
  };
  for (int frame = 0; frame < 10; ++frame) {
    SCOPED_TRACE(frame);
    d.BeginRecording();
    bloomed(partial, out, frame);
    d.EndRecording(true);
    if (frame > 0) {
      IntRect redrawn = d.LastRedrawnRegion(*out);
      EXPECT_LT(redrawn.width * redrawn.height, kSide * kSide / 2);
    }
    bloomed(whole, wholeOut, frame);  // not recorded: carried out whole
    Image kept = d.ReadPixels(out.get()), fresh = d.ReadPixels(wholeOut.get());
    int worst = testing::WorstChannelDifference(kept, fresh);
    ASSERT_LE(worst, 1);
  }
}

}  // namespace
}  // namespace engine::gpu
