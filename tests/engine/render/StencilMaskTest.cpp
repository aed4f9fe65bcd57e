// Sprite masks through the stencil: write the mask, then draw inside or outside it.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/gl/GlDevice.h"

namespace engine::gpu::testing {
namespace {

struct MaskCase {
  StencilMode mode;
  Pixel left, right;  // left half under the mask's opaque texel, right half under its clear one
};

class GpuStencilMask : public GlTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(GpuStencilMask, OnlyTheOpaquePartOfTheMaskSpriteCounts) {
  auto target = device().CreateRenderTarget(4, 2, {true, {}});
  device().SetRenderTarget(target);
  device().Clear(ClearValues{Color::Black(), false, 0});
  std::uint8_t maskPixels[8] = {255, 255, 255, 255, 255, 255, 255, 0};
  Material mask(shaders::kSpriteMask);
  mask.SetMainTexture(device().CreateTexture(2, 1, maskPixels, {TextureFilter::Point, TextureWrap::Clamp}));
  device().DrawFullscreen(mask);
  // The mask writes stencil only, never colour.
  EXPECT_TRUE(PixelNear(device().ReadPixels(target.get()), 0, 0, {0, 0, 0, 255}, 0));

  Material red = SolidColor({1, 0, 0, 1});
  red.SetStencil({GetParam().mode, 1});
  device().DrawFullscreen(red);
  Image image = device().ReadPixels(target.get());
  EXPECT_TRUE(PixelNear(image, 0, 1, GetParam().left, 0));
  EXPECT_TRUE(PixelNear(image, 1, 0, GetParam().left, 0));
  EXPECT_TRUE(PixelNear(image, 2, 1, GetParam().right, 0));
  EXPECT_TRUE(PixelNear(image, 3, 0, GetParam().right, 0));
}

std::string ModeName(const ::testing::TestParamInfo<MaskCase>& info) {
  switch (info.param.mode) {
    case StencilMode::InsideMask:
      return "Inside";
    case StencilMode::OutsideMask:
      return "Outside";
    case StencilMode::WriteMask:
      return "Write";
    case StencilMode::Off:
      break;
  }
  return "Off";
}

constexpr Pixel kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};
INSTANTIATE_TEST_SUITE_P(Modes, GpuStencilMask,
                         ::testing::Values(MaskCase{StencilMode::InsideMask, kRed, kBlack},
                                           MaskCase{StencilMode::OutsideMask, kBlack, kRed},
                                           MaskCase{StencilMode::Off, kRed, kRed}),
                         ModeName);

// The window has no stencil of its own: a frame that masks draws through a stand-in, which
// starts from what the frame drew before the first mask, and the next frame without masks
// draws into the window again. Each frame is read back as the window shows it.
class GpuWindowMask : public GlTest {};

TEST_F(GpuWindowMask, MasksInTheWindowWorkAndWhatCameBeforeStays) {
  Device& d = device();
  const int size = kFrameSize;
  const float half = size / 2.0f;
  d.SetViewProjection(PixelProjection(size, size));
  d.Clear(ClearValues{Color{0, 0, 1, 1}, true, 0});
  DrawPixelRect(d, {0, 0, static_cast<float>(size), 8}, SolidColor({0, 1, 0, 1}));  // before any mask
  Material mask(shaders::kSpriteMask);
  DrawPixelRect(d, {0, 0, half, static_cast<float>(size)}, mask);
  Material red = SolidColor({1, 0, 0, 1});
  red.SetStencil({StencilMode::InsideMask, 1});
  DrawPixelRect(d, {0, 16, static_cast<float>(size), 16}, red);
  Image masked = d.ReadPixels(nullptr);
  EXPECT_TRUE(PixelNear(masked, 4, 20, {255, 0, 0, 255}, 0));   // inside the mask
  EXPECT_TRUE(PixelNear(masked, 50, 20, {0, 0, 255, 255}, 0));  // outside it
  EXPECT_TRUE(PixelNear(masked, 50, 4, {0, 255, 0, 255}, 0));   // drawn before the mask
  d.Present();

  d.SetViewProjection(PixelProjection(size, size));
  d.Clear(Color::Black());
  DrawPixelRect(d, {0, 0, half, half}, SolidColor({1, 1, 1, 1}));
  Image plain = d.ReadPixels(nullptr);
  EXPECT_TRUE(PixelNear(plain, 4, 20, {255, 255, 255, 255}, 0));
  EXPECT_TRUE(PixelNear(plain, 50, 20, {0, 0, 0, 255}, 0));
  d.Present();
}

// The stand-in's buffers go once frames have stopped masking for a while, and a later mask
// makes them again and masks as before.
TEST_F(GpuWindowMask, TheStandInGoesWhenMasksStopAndComesBackForTheNextMask) {
  Device& d = device();
  auto& gl = static_cast<gl::GlDevice&>(d);
  const float size = kFrameSize;
  auto maskedFrame = [&] {
    d.SetViewProjection(PixelProjection(kFrameSize, kFrameSize));
    d.Clear(ClearValues{Color::Black(), true, 0});
    DrawPixelRect(d, {0, 0, size / 2, size}, Material(shaders::kSpriteMask));
    Material red = SolidColor({1, 0, 0, 1});
    red.SetStencil({StencilMode::InsideMask, 1});
    DrawPixelRect(d, {0, 0, size, size}, red);
  };
  maskedFrame();
  d.Present();
  EXPECT_TRUE(gl.HoldsStandIn());
  for (int frame = 0; frame < 400 && gl.HoldsStandIn(); ++frame) {
    d.Clear(Color{0, 0, frame % 2 ? 1.0f : 0.5f, 1});  // a frame that differs, so it is presented
    d.Present();
  }
  EXPECT_FALSE(gl.HoldsStandIn());

  maskedFrame();
  Image again = d.ReadPixels(nullptr);
  EXPECT_TRUE(PixelNear(again, 4, 20, {255, 0, 0, 255}, 0));
  EXPECT_TRUE(PixelNear(again, 50, 20, {0, 0, 0, 255}, 0));
  d.Present();
}

}  // namespace
}  // namespace engine::gpu::testing
