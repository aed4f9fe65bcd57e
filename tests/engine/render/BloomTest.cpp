// Bloom: bright parts glow onto their surroundings, dim parts are left alone.
#include "RenderTestSupport.h"
#include "engine/render/gpu/Bloom.h"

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

}  // namespace
}  // namespace engine::gpu::testing
