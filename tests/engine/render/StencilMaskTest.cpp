// Sprite masks through the stencil: write the mask, then draw inside or outside it.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"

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

}  // namespace
}  // namespace engine::gpu::testing
