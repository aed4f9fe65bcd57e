// Textures: raw CPU updates, row order, filtering and wrapping as the sampler sees them.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Png.h"

namespace engine::gpu::testing {
namespace {

// Fills small textures from raw blocks, region updates or PNG bytes, then checks what the sampler
// or a read-back returns. The four texels have different colours, so a flipped or swapped row
// shows up as a wrong corner. Sample draws a texture over a new 4x4 target and returns its pixels,
// so filter and wrap modes have to be set on the texture before the call. Uploads that must be
// refused are checked through the return value and the log.
constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// 2x2, bottom row first: red, green / blue, white.
std::vector<std::uint8_t> Checker() {
  // Four bytes a texel make 16 bytes, the size a full 2x2 update has to have.
  return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
}

class GpuTexture : public GlTest {
 protected:
  // The texture stretched over a 4x4 target (each texel covers 2x2 pixels), UVs scaled by `tiles`.
  Image Sample(const std::shared_ptr<Texture>& texture, float tiles = 1) {
    auto target = device().CreateRenderTarget(4, 4);
    device().SetRenderTarget(target);
    device().Clear(Color::Black());
    Material unlit(shaders::kUnlitTexture);
    unlit.SetMainTexture(texture);
    // With tiles = 1 the pixel centres fall at u = 0.125, 0.375, 0.625 and 0.875; with tiles = 2
    // they fall at 0.25, 0.75, 1.25 and 1.75, so the right half samples beyond the edge.
    DrawPixelRect(device(), {0, 0, 4, 4}, unlit, Color::White(), {0, 0, tiles, tiles});
    return device().ReadPixels(target.get());
  }
};

TEST_F(GpuTexture, UpdatedBlockIsSampledTexelForTexelWithPointFiltering) {
  auto texture = device().CreateTexture(2, 2, {}, {TextureFilter::Point, TextureWrap::Clamp});
  ASSERT_TRUE(texture);
  ASSERT_TRUE(texture->Update(Checker()));
  Image image = Sample(texture);
  // Pixel (1, 1) sits a quarter texel from the red texel's edge: bilinear would mix it.
  EXPECT_TRUE(PixelNear(image, 0, 0, kRed, 0));
  EXPECT_TRUE(PixelNear(image, 1, 1, kRed, 0));
  EXPECT_TRUE(PixelNear(image, 2, 0, kGreen, 0));
  EXPECT_TRUE(PixelNear(image, 1, 2, kBlue, 0));
  EXPECT_TRUE(PixelNear(image, 3, 3, kWhite, 0));
}

TEST_F(GpuTexture, SwitchingToBilinearBlendsNeighbouringTexels) {
  auto texture = device().CreateTexture(2, 2, Checker(), {TextureFilter::Point, TextureWrap::Clamp});
  texture->SetFilter(TextureFilter::Bilinear);
  Image image = Sample(texture);
  // At u = v = 0.375 bilinear weights are 0.75 and 0.25 on each axis, so red drops to about 159
  // and green and blue rise to about 64. Point filtering would give pure red; the loose limits
  // allow for sampler precision.
  Pixel mixed = image.At(1, 1);
  EXPECT_GT(mixed.g, 20);
  EXPECT_GT(mixed.b, 20);
  EXPECT_LT(mixed.r, 250);
}

TEST_F(GpuTexture, WrapModeDecidesWhatLiesBeyondTheEdge) {
  auto texture = device().CreateTexture(2, 2, Checker(), {TextureFilter::Point, TextureWrap::Repeat});
  Image repeated = Sample(texture, 2);
  EXPECT_TRUE(PixelNear(repeated, 2, 0, kRed, 0));  // u = 1.25: the first texel again
  // The mode changes on the existing texture, with no new upload, and the next draw has to pick it
  // up.
  texture->SetWrap(TextureWrap::Clamp);
  Image clamped = Sample(texture, 2);
  EXPECT_TRUE(PixelNear(clamped, 2, 0, kGreen, 0));  // held at the last texel
}

TEST_F(GpuTexture, RegionUpdatesAndReadBackKeepTheOtherPixels) {
  auto texture = device().CreateTexture(2, 2, Checker(), {TextureFilter::Point, TextureWrap::Clamp});
  std::uint8_t yellow[4] = {255, 255, 0, 255};
  // Replaces just the white texel at the top right, so the block is a single texel of 4 bytes.
  ASSERT_TRUE(texture->UpdateRegion({1, 1, 1, 1}, yellow));
  Image back = texture->ReadPixels();
  EXPECT_TRUE(PixelNear(back, 0, 0, kRed, 0));
  EXPECT_TRUE(PixelNear(back, 0, 1, kBlue, 0));
  EXPECT_TRUE(PixelNear(back, 1, 1, {255, 255, 0, 255}, 0));
}

TEST_F(GpuTexture, WrongSizedBlocksAreRefusedAndLogged) {
  auto texture = device().CreateTexture(2, 2, Checker(), {TextureFilter::Point, TextureWrap::Clamp});
  LogCapture log;
  std::vector<std::uint8_t> shortBlock(12, 0);
  EXPECT_FALSE(texture->Update(shortBlock));
  // The 16 bytes are right for a 2x2 region, so only its place is wrong: starting at 1 it would
  // reach 3 in a texture 2 wide.
  EXPECT_FALSE(texture->UpdateRegion({1, 1, 2, 2}, std::vector<std::uint8_t>(16, 0)));
  EXPECT_TRUE(log.Contains("expected 16"));
  EXPECT_TRUE(log.Contains("outside the texture"));
  // The refused blocks are all zeros, so red here shows that no part of them was written.
  EXPECT_TRUE(PixelNear(texture->ReadPixels(), 0, 0, kRed, 0));
  EXPECT_EQ(device().CreateTexture(2, 2, shortBlock), nullptr);
}

TEST_F(GpuTexture, PngBytesBecomeAnUprightTexture) {
  // PNG stores the top row first while row 0 of an Image is the bottom, so the rows must end up
  // the right way round after decoding.
  Image picture(1, 2);
  picture.Set(0, 0, kBlue);  // bottom
  picture.Set(0, 1, kRed);   // top
  std::vector<std::uint8_t> png = EncodePng(picture);
  auto texture = device().CreateTextureFromPng(png, {TextureFilter::Point, TextureWrap::Clamp});
  ASSERT_TRUE(texture);
  Image image = Sample(texture);
  EXPECT_TRUE(PixelNear(image, 0, 0, kBlue, 0));
  EXPECT_TRUE(PixelNear(image, 0, 3, kRed, 0));
}

TEST_F(GpuTexture, BytesThatAreNotAPngGiveNoTextureAndALogLine) {
  LogCapture log;
  // These bytes do not begin with the PNG signature, so decoding has to fail with a null texture.
  std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(device().CreateTextureFromPng(junk), nullptr);
  EXPECT_TRUE(log.Contains("PNG decode failed"));
}

}  // namespace
}  // namespace engine::gpu::testing
