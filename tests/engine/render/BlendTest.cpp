// Blend modes and blend equations, as they land in the target's pixels.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu::testing {
namespace {

// One row: a target cleared to `destination`, `source` drawn over it, and the colour the pixel
// must then have.
struct BlendCase {
  const char* name;
  Color destination;
  Color source;
  std::optional<BlendMode> mode;  // unset: the shader's own
  int blendOpProperty;            // "_BlendOp" set by name; -1 leaves it unset
  const char* shader;
  Color expected;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class GpuBlend : public GlTest, public ::testing::WithParamInterface<BlendCase> {};

// Mode and equation are set only when the row gives them, so rows without a mode test what the
// shader brings along. The equation goes in through the material property, not through a typed
// setter, and so covers that route too.
TEST_P(GpuBlend, SourceMeetsDestinationAsTheModeAndEquationSay) {
  const BlendCase& c = GetParam();
  auto target = device().CreateRenderTarget(4, 4);
  device().SetRenderTarget(target);
  device().Clear(c.destination);
  Material material(c.shader);
  material.SetColor("_Color", c.source);
  if (c.mode) material.SetBlendMode(*c.mode);
  if (c.blendOpProperty >= 0) material.SetInt("_BlendOp", c.blendOpProperty);
  // The vertex colour carries the source for the particle shader (its tint is neutral).
  DrawPixelRect(device(), {0, 0, 4, 4}, material, c.source);
  EXPECT_TRUE(PixelNear(device().ReadPixels(target.get()), 2, 2, ToPixel(c.expected)));
}

const Color kBlue{0, 0, 1, 1};
const Color kGrey{0.75f, 0.75f, 0.75f, 1};

// In the alpha row red is 1 * 0.5 and blue 1 * (1 - 0.5), both 0.5; alpha is 0.5 + 1 * 0.5 = 1.
// Reverse subtract takes the source from the destination: 0.75 - 0.5 = 0.25 for red, and 1 - 1 = 0
// for alpha. Max compares the unscaled colours, so green keeps its 0.5. In the sprite row the
// source counts twice, as vertex colour and as _Color: alpha is 0.5 * 0.5 = 0.25, which leaves
// 0.75 of the blue.
INSTANTIATE_TEST_SUITE_P(
    Modes, GpuBlend,
    ::testing::Values(
        BlendCase{
            "alpha", kBlue, {1, 0, 0, 0.5f}, BlendMode::Alpha, -1, shaders::kUnlitColor, {0.5f, 0, 0.5f, 1}},
        BlendCase{"premultiplied",
                  kBlue,
                  {0.5f, 0, 0, 0.5f},
                  BlendMode::Premultiplied,
                  -1,
                  shaders::kUnlitColor,
                  {0.5f, 0, 0.5f, 1}},
        BlendCase{"additive",
                  {0.25f, 0.25f, 0.25f, 1},
                  {0.5f, 0.25f, 0, 1},
                  BlendMode::Additive,
                  -1,
                  shaders::kUnlitColor,
                  {0.75f, 0.5f, 0.25f, 1}},
        BlendCase{"additive reverse subtract",
                  kGrey,
                  {0.5f, 0.25f, 0, 1},
                  BlendMode::Additive,
                  2,
                  shaders::kUnlitColor,
                  {0.25f, 0.5f, 0.75f, 0}},
        BlendCase{"alpha max",
                  {0.5f, 0.5f, 0.5f, 1},
                  {1, 0, 0.25f, 1},
                  BlendMode::Alpha,
                  4,
                  shaders::kUnlitColor,
                  {1, 0.5f, 0.5f, 1}},
        BlendCase{"multiply",
                  {0.5f, 1, 1, 1},
                  {0.5f, 0.5f, 1, 1},
                  BlendMode::Multiply,
                  -1,
                  shaders::kUnlitColor,
                  {0.25f, 0.5f, 1, 1}},
        BlendCase{"opaque replaces",
                  kBlue,
                  {0.2f, 0.4f, 0.6f, 0.5f},
                  std::nullopt,
                  -1,
                  shaders::kUnlitColor,
                  {0.2f, 0.4f, 0.6f, 0.5f}},
        BlendCase{"particle shader is additive by default",
                  {0.25f, 0.25f, 0.25f, 1},
                  {0.5f, 0.25f, 0, 1},
                  std::nullopt,
                  -1,
                  shaders::kParticlesAdditive,
                  {0.75f, 0.5f, 0.25f, 1}},
        BlendCase{"sprite shader multiplies vertex colour and _Color, then blends alpha",
                  kBlue,
                  {1, 0, 0, 0.5f},
                  std::nullopt,
                  -1,
                  shaders::kSpritesDefault,
                  {0.25f, 0, 0.75f, 1}}),
    [](const ::testing::TestParamInfo<BlendCase>& info) {
      // GoogleTest accepts only letters, digits and underscores here, so spaces and commas are
      // replaced. Two rows must not become equal that way. The cast is needed because isalnum is
      // undefined for negative char values.
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

using GpuBlendBasics = GlTest;

TEST_F(GpuBlendBasics, RedHalfAlphaQuadOverBlueMixesThePixel) {
  auto target = device().CreateRenderTarget(4, 4);
  device().SetRenderTarget(target);
  device().Clear(Color{0, 0, 1, 1});
  Material sprite(shaders::kSpritesDefault);
  // The rectangle is 2 wide in a target of 4, so columns 0 and 1 are covered and column 3 is not.
  // Half of 255 is 127.5, hence the 128 expected for red and blue.
  DrawPixelRect(device(), {0, 0, 2, 4}, sprite, Color{1, 0, 0, 0.5f});
  Image image = device().ReadPixels(target.get());
  EXPECT_TRUE(PixelNear(image, 0, 0, {128, 0, 128, 255}));
  EXPECT_TRUE(PixelNear(image, 3, 0, {0, 0, 255, 255}));  // outside the quad: untouched
}

}  // namespace
}  // namespace engine::gpu::testing
