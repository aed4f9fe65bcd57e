// Bloom: bright parts glow onto their surroundings, dim parts are left alone; the bloom of
// the additive draws glows round those alone and leaves every other pixel as drawn.
#include <optional>
#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/gpu/Bloom.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu::testing {
namespace {

class GpuBloom : public GlTest {
 protected:
  // 32x32 black, a white 8x8 square from (12, 12) and a dim grey patch in a corner.
  std::shared_ptr<RenderTarget> Scene() {
    auto target = device().CreateRenderTarget(32, 32);
    device().SetRenderTarget(target);
    device().Clear(Color::Black());
    device().SetScissor(IntRect{12, 12, 8, 8});
    device().Clear(Color::White());
    device().SetScissor(IntRect{0, 0, 4, 4});
    device().Clear(Color{0.3f, 0.3f, 0.3f, 1});
    device().SetRenderTarget(nullptr);
    return target;
  }
};

TEST_F(GpuBloom, BrightPartsGlowAroundThemAndDimPartsStayAsTheyWere) {
  auto scene = Scene();
  Bloom bloom(device());
  bloom.settings.threshold = 0.5f;
  bloom.settings.softKnee = 0.0f;
  bloom.settings.intensity = 1.0f;
  bloom.Apply(scene, scene);
  Image image = device().ReadPixels(scene.get());
  int near = image.At(10, 15).r, far = image.At(6, 15).r;
  EXPECT_GT(near, 20);                // two pixels left of the square: glow
  EXPECT_GT(image.At(15, 21).r, 20);  // two pixels above
  EXPECT_GT(far, 2);
  EXPECT_LT(far, near);                                       // fading with distance
  EXPECT_TRUE(PixelNear(image, 1, 1, {77, 77, 77, 255}, 2));  // under the threshold
  EXPECT_TRUE(PixelNear(image, 28, 28, {0, 0, 0, 255}, 1));   // far from anything bright
  EXPECT_EQ(image.At(15, 15).r, 255);
  EXPECT_EQ(image.At(15, 15).g, 255);
}

TEST_F(GpuBloom, IntensityScalesTheGlowAndAnotherDestinationLeavesTheSourceAlone) {
  auto scene = Scene();
  auto weak = device().CreateRenderTarget(32, 32), strong = device().CreateRenderTarget(32, 32);
  Bloom bloom(device());
  bloom.settings.threshold = 0.5f;
  bloom.settings.intensity = 0.5f;
  bloom.Apply(scene, weak);
  bloom.settings.intensity = 2.0f;
  bloom.Apply(scene, strong);
  int weakGlow = device().ReadPixels(weak.get()).At(10, 15).r;
  int strongGlow = device().ReadPixels(strong.get()).At(10, 15).r;
  EXPECT_GT(weakGlow, 5);
  EXPECT_GT(strongGlow, weakGlow * 3);  // four times the intensity, short of clamping
  EXPECT_EQ(device().ReadPixels(scene.get()).At(10, 15).r, 0);
  EXPECT_TRUE(PixelNear(device().ReadPixels(weak.get()), 1, 1, {77, 77, 77, 255}, 2));  // the copy
}

TEST_F(GpuBloom, TheDevicesFrameStateIsPutBack) {
  auto scene = Scene();
  auto mine = device().CreateRenderTarget(8, 8);
  device().SetRenderTarget(mine);
  device().SetViewport({1, 2, 3, 4});
  Bloom(device()).Apply(scene, scene);
  EXPECT_EQ(device().CurrentTarget(), mine);
  EXPECT_EQ(device().Viewport(), (IntRect{1, 2, 3, 4}));
}

// A picture drawn the way a camera draws it, through a projection of its own, so that it
// can be drawn again into the glow's smaller target: a grey ground, a white opaque square
// and a white additive one. Into the glow's target, as a camera does it there, without the clear.
// `width`: pixels of the picture the viewport shows, one for one.
void DrawPicture(Device& d, bool clear, int width = 64) {
  auto rect = [&](Rect r, const Material& m) { DrawPictureRect(d, r, m, width, 64); };
  if (clear) d.Clear(Color{0.1f, 0.1f, 0.1f, 1});
  rect({8, 8, 8, 8}, SolidColor(Color::White()));
  Material light = SolidColor(Color{0.9f, 0.9f, 0.9f, 1});
  light.SetBlendMode(BlendMode::Additive);
  rect({40, 40, 6, 6}, light);
}

class GpuAdditiveBloom : public GlTest {
 protected:
  // The picture into `out` with the glow of its additive draws, as a camera does it.
  void Bloomed(Bloom& bloom, const std::shared_ptr<RenderTarget>& out, IntRect viewport = {0, 0, 64, 64}) {
    device().SetRenderTarget(out);
    std::optional<IntRect> glowViewport = bloom.BeginAdditive(64, 64, viewport);
    ASSERT_TRUE(glowViewport);
    device().SetViewport(*glowViewport);
    DrawPicture(device(), false, viewport.width);
    bloom.EndAdditive();
    ASSERT_EQ(device().CurrentTarget(), out);
    DrawPicture(device(), true);
    bloom.AddAdditiveGlow(out);
  }
};

TEST_F(GpuAdditiveBloom, GlowsRoundTheAdditiveDrawsOnlyAndLeavesTheRestAsDrawn) {
  auto out = device().CreateRenderTarget(64, 64);
  Bloom bloom(device());
  bloom.settings = {0.3f, 0.0f, 1.0f, 2, 1, true};
  Bloomed(bloom, out);
  Image image = device().ReadPixels(out.get());
  Pixel ground{26, 26, 26, 255};
  EXPECT_GT(image.At(38, 43).r, ground.r + 15);     // two pixels left of the additive square
  EXPECT_GT(image.At(43, 48).r, ground.r + 15);     // two above
  EXPECT_TRUE(PixelNear(image, 5, 12, ground, 0));  // beside the opaque one: no glow
  EXPECT_TRUE(PixelNear(image, 12, 12, {255, 255, 255, 255}, 0));
  EXPECT_TRUE(PixelNear(image, 60, 4, ground, 0));  // far from both
  EXPECT_TRUE(PixelNear(image, 4, 60, ground, 0));
  // Added over the tiles the square's glow reaches, which stop short of the frame's far side.
  std::vector<IntRect> parts = bloom.Coverage().Rects();
  ASSERT_FALSE(parts.empty());
  for (const IntRect& r : parts) EXPECT_GE(r.x, 8) << "a tile far left of the square";
}

TEST_F(GpuAdditiveBloom, AddsNoGlowOutsideTheCamerasViewport) {
  auto out = device().CreateRenderTarget(64, 64);
  Bloom bloom(device());
  bloom.settings = {0.3f, 0.0f, 1.0f, 2, 1, true};
  Bloomed(bloom, out, {0, 0, 44, 64});  // the additive square, at 40..46, stands over its edge
  Image image = device().ReadPixels(out.get());
  EXPECT_GT(image.At(38, 43).r, 26 + 15);
  EXPECT_TRUE(PixelNear(image, 48, 43, {26, 26, 26, 255}, 0));
  EXPECT_TRUE(PixelNear(image, 45, 49, {26, 26, 26, 255}, 0));
}

TEST_F(GpuAdditiveBloom, BelowTheThresholdNothingIsAddedAndTheDrawingGoesBackToTheTarget) {
  auto out = device().CreateRenderTarget(64, 64);
  Bloom bloom(device());
  bloom.settings = {0.95f, 0.0f, 2.0f, 2, 1, true};  // the additive square alone is 0.9
  Bloomed(bloom, out);
  EXPECT_EQ(device().CurrentTarget(), out);
  EXPECT_EQ(device().Viewport(), (IntRect{0, 0, 64, 64}));
  Image image = device().ReadPixels(out.get());
  EXPECT_TRUE(PixelNear(image, 38, 43, {26, 26, 26, 255}, 0));
  EXPECT_TRUE(PixelNear(image, 42, 42, {255, 255, 255, 255}, 1));
}

// Two sparks through the particles' shader over the grey ground: a lit one and, far to its
// left, one faded below where the glow begins. Only the lit one marks tiles, and the picture
// is the same as if both had (the faded one adds nothing to the glow on its own).
TEST_F(GpuAdditiveBloom, SparksTooFaintToGlowMarkNoTiles) {
  auto out = device().CreateRenderTarget(64, 64);
  Bloom bloom(device());
  bloom.settings = {0.35f, 0.05f, 1.0f, 2, 1, true};  // nothing glows up to 0.3
  Material sparks(shaders::kParticlesAdditive);
  auto draw = [&](int width) {
    DrawPictureRect(device(), {40, 40, 6, 6}, sparks, width, 64, Color{0.9f, 0.9f, 0.9f, 1});
    DrawPictureRect(device(), {6, 40, 6, 6}, sparks, width, 64, Color{1, 1, 1, 0.28f});
  };
  device().SetRenderTarget(out);
  std::optional<IntRect> glowViewport = bloom.BeginAdditive(64, 64, {0, 0, 64, 64});
  ASSERT_TRUE(glowViewport);
  device().SetViewport(*glowViewport);
  draw(64);
  bloom.EndAdditive();
  device().Clear(Color{0.1f, 0.1f, 0.1f, 1});
  draw(64);
  bloom.AddAdditiveGlow(out);

  std::vector<IntRect> parts = bloom.Coverage().Rects();
  ASSERT_FALSE(parts.empty());
  // In texels of the glow, half the picture's size: the faded spark's tiles would reach texel 0.
  for (const IntRect& r : parts) EXPECT_GE(r.x, 10) << "a tile round the faded spark";
  Image image = device().ReadPixels(out.get());
  EXPECT_GT(image.At(38, 43).r, 26 + 15);                                 // beside the lit spark
  EXPECT_TRUE(PixelNear(image, 8, 43, Pixel::FromColor(Color{0.38f, 0.38f, 0.38f, 1}), 2));  // the faded one as drawn
  EXPECT_TRUE(PixelNear(image, 4, 43, {26, 26, 26, 255}, 0));             // and no glow beside it
}

// A spark picture as the fireworks have them: a big quad whose texture is dark but for a
// bright middle. Its triangles mark all of the quad and the glow's reach round it, but the
// glow comes out black over most of that: it is added only where it is not, and the picture
// is the one adding it over every marked tile gives, at once and in a recorded frame.
TEST_F(GpuAdditiveBloom, AddsTheGlowOnlyWhereItCameOutColouredWithTheSamePicture) {
  Image spark(16, 16, Pixel{0, 0, 0, 255});
  for (int y = 7; y < 9; ++y)
    for (int x = 7; x < 9; ++x) spark.Set(x, y, Pixel{255, 255, 255, 255});
  Material sparks(shaders::kSpritesDefault);
  sparks.SetTexture("_MainTex", device().CreateTexture(spark, {TextureFilter::Point, TextureWrap::Clamp}));
  sparks.SetBlendMode(BlendMode::Additive);
  for (bool recorded : {false, true}) {
    SCOPED_TRACE(recorded ? "recorded" : "at once");
    auto out = device().CreateRenderTarget(64, 64), whole = device().CreateRenderTarget(64, 64);
    Bloom bloom(device());
    bloom.settings = {0.3f, 0.0f, 1.0f, 2, 1, true};
    auto draw = [&] { DrawPictureRect(device(), {8, 8, 48, 48}, sparks, 64, 64); };
    device().SetMeasureFill(true);
    if (recorded) device().BeginRecording();
    device().SetRenderTarget(out);
    ASSERT_TRUE(bloom.BeginAdditive(64, 64, {0, 0, 64, 64}));
    draw();
    bloom.EndAdditive();
    device().Clear(Color{0.1f, 0.1f, 0.1f, 1});
    draw();
    double before = device().Stats().shadedPixels;
    int readBacks = device().Stats().readBacks;
    bloom.AddAdditiveGlow(out);
    if (recorded) device().EndRecording(true);
    EXPECT_EQ(device().Stats().readBacks, readBacks + 1);  // the glow, once drawn
    double added = device().Stats().shadedPixels - before;

    // The same picture with the glow added over every marked tile.
    device().SetRenderTarget(whole);
    device().Clear(Color{0.1f, 0.1f, 0.1f, 1});
    draw();
    std::vector<IntRect> parts = bloom.Coverage().Rects();
    for (IntRect& r : parts) r = IntRect::Covering(r, 32, 32, 64, 64);
    Material composite(shaders::kBloomComposite);
    composite.SetTexture("_MainTex", bloom.Stages().back()->ColorTexture());
    before = device().Stats().shadedPixels;
    device().DrawFullscreen(composite, SampleReach{}, parts);
    double marked = device().Stats().shadedPixels - before;
    device().SetMeasureFill(false);

    Image cut = device().ReadPixels(out.get()), reference = device().ReadPixels(whole.get());
    EXPECT_EQ(WorstChannelDifference(cut, reference), 0);
    EXPECT_GT(cut.At(28, 32).r, 26 + 15);  // glow beside the bright middle
    if (!recorded) {
      EXPECT_GT(added, 0);
      EXPECT_LT(added, marked / 2);
    }
  }
}

}  // namespace
}  // namespace engine::gpu::testing
