// The null device: the same interface with no GPU, counting and recording what it is asked.
#include <optional>

#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/TileCoverage.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu::testing {
namespace {

// Drives a null device and reads back what it kept: counters, draw records, marked tiles and
// pixels. The render target, scissor, view-projection and additive-only mode are set on the device
// and hold for the calls after them, so each test sets them before the draws they should affect.
// GoogleTest builds a new fixture for each test, so counts begin at zero. Draws show up in the
// records and counters, while clears, blits and texture updates are checked by their bytes.
class GpuNullDevice : public ::testing::Test {
 protected:
  std::unique_ptr<NullDevice> device_ = NullDevice::Create(DeviceOptions{Backend::Null, 16, 8});
};

TEST_F(GpuNullDevice, IsWhatCreateDeviceGivesForTheNullBackend) {
  DeviceOptions options;
  options.backend = Backend::Null;
  auto device = CreateDevice(options);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->Kind(), Backend::Null);
  // The options name only the backend, so this pins the frame size a caller gets without asking
  // for one.
  EXPECT_EQ(device->FrameWidth(), 540);
  EXPECT_EQ(device->FrameHeight(), 960);
  EXPECT_TRUE(device->HasShader(shaders::kSpritesDefault));
  EXPECT_TRUE(device->HasShader(shaders::kBloomBlur));
}

TEST_F(GpuNullDevice, CountsDrawsPerFrameAndRollsThemOverOnPresent) {
  Material sprite(shaders::kSpritesDefault);
  for (int i = 0; i < 3; ++i) device_->DrawFullscreen(sprite);
  EXPECT_EQ(device_->FrameStats().drawCalls, 3);
  // A fullscreen draw counts as a quad of four vertices: 3 draws x 4 = 12.
  EXPECT_EQ(device_->FrameStats().vertices, 12);
  EXPECT_EQ(device_->Draws().size(), 3u);
  device_->Present();
  // Present moves the running frame's counts and records to the LastFrame getters and starts the
  // next frame empty.
  EXPECT_EQ(device_->FrameStats().drawCalls, 0);
  EXPECT_EQ(device_->LastFrameStats().drawCalls, 3);
  EXPECT_EQ(device_->LastFrameDraws().size(), 3u);
  EXPECT_TRUE(device_->Draws().empty());
  device_->DrawFullscreen(sprite);
  device_->Present();
  // The last frame is replaced, not added to, while Stats() sums over the device's life: 3 + 1 = 4
  // draws in 2 frames.
  EXPECT_EQ(device_->LastFrameStats().drawCalls, 1);
  EXPECT_EQ(device_->Stats().drawCalls, 4);
  EXPECT_EQ(device_->Stats().frames, 2);
}

TEST_F(GpuNullDevice, RecordsTheResolvedStateOfEachDraw) {
  Material particles(shaders::kParticlesAdditive);
  Material eraser(shaders::kSpritesDefault);
  eraser.SetBlendMode(BlendMode::Additive);
  // Set on top of the additive mode: the operation turns into ReverseSubtract and the blend mode
  // stays Additive, so the two resolve separately.
  eraser.SetInt("_BlendOp", 2);
  Material masked(shaders::kSpritesDefault);
  masked.SetStencil({StencilMode::OutsideMask, 3});
  auto target = device_->CreateRenderTarget(4, 4);
  device_->SetRenderTarget(target);
  device_->SetScissor(IntRect{1, 1, 2, 2});
  for (const Material* m : {&particles, &eraser, &masked}) device_->DrawFullscreen(*m);
  // A reference to the device's own list, which Present empties, so the checks must come before
  // any Present.
  const auto& draws = device_->Draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].shader, shaders::kParticlesAdditive);
  EXPECT_EQ(draws[0].state.blend, BlendMode::Additive);
  EXPECT_EQ(draws[1].state.blend, BlendMode::Additive);
  EXPECT_EQ(draws[1].state.blendOp, BlendOp::ReverseSubtract);
  EXPECT_EQ(draws[2].state.blend, BlendMode::Alpha);
  // The extra parentheses stop the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(draws[2].state.stencil, (StencilState{StencilMode::OutsideMask, 3}));
  EXPECT_EQ(draws[2].targetId, target->Id());
  EXPECT_EQ(draws[2].scissor, (IntRect{1, 1, 2, 2}));
}

TEST_F(GpuNullDevice, KeepsOnlyAdditiveDrawsWhileAskedAndMarksWhereTheyLie) {
  Material particles(shaders::kParticlesAdditive), sprite(shaders::kSpritesDefault),
      plain(shaders::kUnlitColor);
  Material added(shaders::kSpritesDefault);
  added.SetBlendMode(BlendMode::Additive);
  TileCoverage coverage;
  // Tiles of 4 pixels over the 16 x 8 frame give 4 columns and 2 rows.
  coverage.Reset(16, 8, 4);
  device_->SetAdditiveOnly(&coverage);
  device_->Clear(Color::Black());
  device_->SetViewProjection(Mat4{});
  // The left half of the frame, then the right quarter.
  Vertex left[4] = {{{-1, -1, 0}, {}}, {{0, -1, 0}, {}}, {{0, 1, 0}, {}}, {{-1, 1, 0}, {}}};
  // 0.55 lands at (0.55 + 1) / 2 * 16 = 12.4 pixels, inside the last tile column, which spans
  // pixels 12 to 15.
  Vertex right[4] = {{{0.55f, -1, 0}, {}}, {{1, -1, 0}, {}}, {{1, 1, 0}, {}}, {{0.55f, 1, 0}, {}}};
  std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
  device_->DrawVertices(left, quad, sprite);
  device_->DrawVertices(left, quad, plain);
  device_->DrawVertices(right, quad, particles);
  device_->DrawVertices(right, quad, added);
  device_->SetAdditiveOnly(nullptr);
  device_->DrawVertices(left, quad, sprite);
  // Five draws were issued: the two blended otherwise were dropped while the mode was on, leaving
  // two additive ones and the sprite drawn after it ended.
  ASSERT_EQ(device_->Draws().size(), 3u);
  EXPECT_EQ(device_->Draws()[0].shader, shaders::kParticlesAdditive);
  EXPECT_EQ(device_->FrameStats().clears, 1);
  EXPECT_EQ(device_->Draws()[2].shader, shaders::kSpritesDefault);  // all draws again
  EXPECT_FALSE(coverage.Marked(0, 0));                              // under the sprite only
  EXPECT_FALSE(coverage.Marked(1, 1));
  EXPECT_TRUE(coverage.Marked(3, 0));
  EXPECT_TRUE(coverage.Marked(3, 1));
}

// A spark at a quarter alpha against a faint limit of 0.3, through each additive shader: the
// light its colour adds is known for particles (scaled by their tint) and sprites; for any
// other shader it is not, and the spark is marked whatever its colour.
TEST_F(GpuNullDevice, WeighsTheLightOfEachAdditiveShaderBeforeLeavingAFadedSparkUnmarked) {
  struct Case {
    const char* name;
    const char* shader;
    // Without a value the material keeps its own default tint, which is not the same as full
    // white: the first two cases differ only in this.
    std::optional<Color> tint;
    bool marked;
  };
  const Case cases[] = {
      {"particles, default tint", shaders::kParticlesAdditive, std::nullopt, false},
      {"particles, full tint", shaders::kParticlesAdditive, Color{1, 1, 1, 1}, true},
      {"particles, tint dimmed to a quarter", shaders::kParticlesAdditive, Color{0.25f, 0.25f, 0.25f, 0.5f}, false},
      {"sprites", shaders::kSpritesDefault, std::nullopt, false},
      {"a plain colour", shaders::kUnlitColor, std::nullopt, true},
  };
  Vertex quad[4] = {{{-1, -1, 0}, {}, {1, 1, 1, 0.25f}},
                    {{0, -1, 0}, {}, {1, 1, 1, 0.25f}},
                    {{0, 1, 0}, {}, {1, 1, 1, 0.25f}},
                    {{-1, 1, 0}, {}, {1, 1, 1, 0.25f}}};
  std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  device_->SetViewProjection(Mat4{});
  for (const Case& c : cases) {
    Material m(c.shader);
    // Sprites and the plain colour need this, since additive-only mode would otherwise drop them
    // before their light is weighed.
    m.SetBlendMode(BlendMode::Additive);
    if (c.tint) m.SetColor("_TintColor", *c.tint);
    // New for each case, so marks from one cannot carry into the next. The device is given its
    // address, so the mode is switched off before it goes out of scope.
    TileCoverage coverage;
    coverage.Reset(16, 8, 4, 0.3f);
    device_->SetAdditiveOnly(&coverage);
    device_->DrawVertices(quad, indices, m);
    device_->SetAdditiveOnly(nullptr);
    EXPECT_EQ(coverage.Any(), c.marked) << c.name;
  }
}

TEST_F(GpuNullDevice, TexturesKeepTheirBytesAndClearsAndBlitsReachThePixels) {
  std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
  auto texture = device_->CreateTexture(2, 1, bytes);
  EXPECT_EQ(texture->ReadPixels().rgba, bytes);
  std::uint8_t patch[4] = {9, 9, 9, 9};
  // The region is the second texel alone, so bytes 4 to 7 change and the first four stay.
  texture->UpdateRegion({1, 0, 1, 1}, patch);
  EXPECT_EQ(texture->ReadPixels().rgba, (std::vector<std::uint8_t>{1, 2, 3, 4, 9, 9, 9, 9}));

  auto target = device_->CreateRenderTarget(4, 4);
  device_->SetRenderTarget(target);
  device_->Clear(Color{1, 0, 0, 1});
  device_->SetScissor(IntRect{0, 0, 2, 2});
  // The scissor limits this clear to the lower left 2 x 2 pixels; the rest of the target stays
  // red.
  device_->Clear(Color{0, 0, 1, 1});
  // The 4 x 4 target is stretched over the 16 x 8 window, so pixel (15, 7) comes from the red
  // texel (3, 3). The scissor still set does not hold the blit back.
  device_->Blit(target.get(), nullptr);
  Image frame = device_->ReadPixels(nullptr);
  EXPECT_TRUE(PixelNear(frame, 0, 0, {0, 0, 255, 255}, 0));
  EXPECT_TRUE(PixelNear(frame, 15, 7, {255, 0, 0, 255}, 0));
  // Draws are not rasterised: the target keeps its cleared pixels.
  device_->DrawFullscreen(SolidColor({0, 1, 0, 1}));
  EXPECT_TRUE(PixelNear(device_->ReadPixels(target.get()), 3, 3, {255, 0, 0, 255}, 0));
}

TEST(GpuNullTextureLifetime, ATextureOutlivingItsDeviceStaysUsable) {
  // Declared outside the block so that the device is destroyed first and this pointer alone keeps
  // the texture alive.
  std::shared_ptr<Texture> texture;
  {
    auto device = NullDevice::Create();
    texture = device->CreateTexture(1, 1);
  }
  std::uint8_t white[4] = {255, 255, 255, 255};
  EXPECT_TRUE(texture->Update(white));
  EXPECT_EQ(texture->ReadPixels().At(0, 0), (Pixel{255, 255, 255, 255}));
}

}  // namespace
}  // namespace engine::gpu::testing
