// The shaders as OpenGL ES 3.0 sees them, and several devices living side by side.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/gl/GlDevice.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu::testing {
namespace {

// A null result means no ES context could be made, and both callers turn that into a skip. The
// caller owns the device, so a test decides when it dies.
std::unique_ptr<Device> MakeEsDevice() {
  DeviceOptions options;
  options.width = options.height = 8;
  options.hidden = true;
  options.vsync = false;
  options.profile = GlProfile::Es30;
  return CreateDevice(options);
}

using GpuProfile = GlTest;

TEST_F(GpuProfile, BuiltinShadersCompileAndDrawUnderOpenGlEs) {
  auto es = MakeEsDevice();
  if (!es) GTEST_SKIP() << "This driver offers no OpenGL ES 3.0 context";
  EXPECT_TRUE(static_cast<gl::GlDevice&>(*es).IsEs());
  es->Clear(Color{0, 0, 1, 1});
  // Half-transparent red over opaque blue: 0.5 * 255 rounds to 128 in both red and blue, while the
  // frame's alpha stays 255.
  Material sprite(shaders::kSpritesDefault);
  sprite.SetMainColor(Color{1, 0, 0, 0.5f});
  es->DrawFullscreen(sprite);
  EXPECT_TRUE(PixelNear(es->ReadPixels(nullptr), 4, 4, {128, 0, 128, 255}));

  // The program's main device is still drawable while the ES one exists.
  auto target = device().CreateRenderTarget(2, 2);
  // The test switches no context by hand, so these pixels come out right only if the main device's
  // calls reach its own context.
  device().SetRenderTarget(target);
  device().Clear(Color{0, 1, 0, 1});
  EXPECT_TRUE(PixelNear(device().ReadPixels(target.get()), 0, 0, {0, 255, 0, 255}, 0));
}

TEST_F(GpuProfile, TexturesOutlivingTheirDeviceDoNothingAndDoNotCrash) {
  auto es = MakeEsDevice();
  if (!es) GTEST_SKIP() << "This driver offers no OpenGL ES 3.0 context";
  auto texture = es->CreateTexture(1, 1);
  auto target = es->CreateRenderTarget(1, 1);
  // The device goes first while both handles are still held. The update, the read and the two
  // destructors below then run with no device behind them, and the texture must still report its
  // width.
  es.reset();
  std::uint8_t white[4] = {255, 255, 255, 255};
  texture->Update(white);
  EXPECT_EQ(texture->ReadPixels().width, 1);
  texture.reset();
  target.reset();
  // And the main device carries on.
  device().Clear(Color::Black());
  EXPECT_TRUE(PixelNear(device().ReadPixels(nullptr), 0, 0, {0, 0, 0, 255}, 0));
}

TEST_F(GpuProfile, ResourcesOfAnotherDeviceAreRefusedNotFollowed) {
  auto null = NullDevice::Create();
  auto foreignTarget = null->CreateRenderTarget(2, 2);
  std::uint8_t red[4] = {255, 0, 0, 255};
  auto foreignTexture = null->CreateTexture(1, 1, red);
  auto target = device().CreateRenderTarget(2, 2);
  // Capture starts before the blit because it sees just the lines logged during its lifetime.
  LogCapture log;
  device().Blit(foreignTarget.get(), target.get());
  EXPECT_TRUE(log.Contains("render target from another device"));
  device().SetRenderTarget(target);
  Material unlit(shaders::kUnlitTexture);
  unlit.SetMainTexture(foreignTexture);
  device().DrawFullscreen(unlit);
  EXPECT_TRUE(log.Contains("comes from another device; white is used"));
  // The foreign texture is red, so 255 in green and blue shows that white took its place.
  EXPECT_TRUE(PixelNear(device().ReadPixels(target.get()), 0, 0, {255, 255, 255, 255}, 0));
}

}  // namespace
}  // namespace engine::gpu::testing
