// Clearing, scissor, viewport, blits and read-back on render targets and the window.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu::testing {
namespace {

using GpuTargets = GlTest;

TEST_F(GpuTargets, ClearFillsTheTargetAndReadsBackExactly) {
  auto target = device().CreateRenderTarget(8, 4);
  // Later lines dereference the target, so a failed creation has to end the test here.
  ASSERT_TRUE(target);
  device().SetRenderTarget(target);
  device().Clear(Color{0.2f, 0.4f, 0.6f, 0.8f});
  Image image = device().ReadPixels(target.get());
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 4);
  // Each channel is the clear value times 255: 0.2 gives 51, 0.4 gives 102, 0.6 gives 153 and 0.8
  // gives 204. The tolerance of 1 leaves room for rounding.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_TRUE(PixelNear(image, x, y, {51, 102, 153, 204}, 1));
  // The colour texture is the same memory, read through the texture path.
  EXPECT_TRUE(PixelNear(target->ColorTexture()->ReadPixels(), 7, 3, {51, 102, 153, 204}, 1));
}

TEST_F(GpuTargets, ScissorLimitsClearsAndDrawsAndTheViewportPlacesThem) {
  auto target = device().CreateRenderTarget(8, 8);
  device().SetRenderTarget(target);
  device().Clear(Color{0, 0, 1, 1});
  device().SetScissor(IntRect{0, 0, 4, 8});
  device().Clear(Color{1, 0, 0, 1});
  // The scissor must go before the draw: it covers columns 0 to 3 and the viewport below covers 4
  // to 7, so together they would let nothing through.
  device().SetScissor(std::nullopt);
  // A quad over the whole target, squeezed into the top-right quarter by the viewport.
  device().SetViewport({4, 4, 4, 4});
  device().DrawFullscreen(SolidColor({0, 1, 0, 1}));
  Image image = device().ReadPixels(target.get());
  EXPECT_TRUE(PixelNear(image, 1, 1, {255, 0, 0, 255}));
  // Right of the scissor and below the viewport, so the first clear's blue is still there.
  EXPECT_TRUE(PixelNear(image, 5, 1, {0, 0, 255, 255}));
  EXPECT_TRUE(PixelNear(image, 1, 6, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 5, 5, {0, 255, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 7, 7, {0, 255, 0, 255}));
}

TEST_F(GpuTargets, BindingATargetResetsViewportAndScissor) {
  auto small = device().CreateRenderTarget(4, 4);
  // Both settings differ from what the new target should start with, so values carried over from
  // the old binding would fail the checks.
  device().SetScissor(IntRect{0, 0, 1, 1});
  device().SetViewport({1, 1, 2, 2});
  device().SetRenderTarget(small);
  EXPECT_EQ(device().Viewport(), (IntRect{0, 0, 4, 4}));
  EXPECT_FALSE(device().Scissor().has_value());
}

TEST_F(GpuTargets, BlitCopiesAndScalesBetweenTargets) {
  auto source = device().CreateRenderTarget(2, 2);
  auto destination = device().CreateRenderTarget(4, 4);
  device().SetRenderTarget(source);
  device().Clear(Color{0, 0, 0, 1});
  // Only source pixel (1, 1) turns yellow. Scaled from 2x2 to 4x4 it covers pixels 2 and 3 on both
  // axes, so (1, 3) must stay black.
  device().SetScissor(IntRect{1, 1, 1, 1});
  device().Clear(Color{1, 1, 0, 1});
  device().SetScissor(IntRect{0, 0, 4, 4});  // must not clip the blit
  device().Blit(source.get(), destination.get(), TextureFilter::Point);
  Image image = device().ReadPixels(destination.get());
  EXPECT_TRUE(PixelNear(image, 0, 0, {0, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 2, 2, {255, 255, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 3, 3, {255, 255, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 1, 3, {0, 0, 0, 255}));
}

TEST_F(GpuTargets, MeshDrawUsesIndicesVertexColoursAndTheModelMatrix) {
  auto target = device().CreateRenderTarget(8, 8);
  device().SetRenderTarget(target);
  device().Clear(Color::Black());
  device().SetViewProjection(PixelProjection(8, 8));
  Vec3 positions[4] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  Color colors[4] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
  std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
  MeshView mesh;
  // No UVs are given: an empty array is accepted, unlike one whose length does not match the
  // positions.
  mesh.positions = positions;
  mesh.colors = colors;
  mesh.indices = indices;
  device().DrawMesh(mesh, Material(shaders::kSpritesDefault),
                    Mat4::TRS({4, 5, 0}, Quat::Identity(), {1, 1, 1}));
  Image image = device().ReadPixels(target.get());
  // The 2x2 quad moved by (4, 5) covers x 4 to 5 and y 5 to 6. Pixel (1, 1) would be red if the
  // model matrix were ignored, and (6, 5) lies just past the right edge.
  EXPECT_TRUE(PixelNear(image, 4, 5, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 5, 6, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 1, 1, {0, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(image, 6, 5, {0, 0, 0, 255}));
  EXPECT_EQ(device().Stats().drawCalls, 1);
  EXPECT_EQ(device().Stats().indices, 6);
}

TEST_F(GpuTargets, MalformedMeshesAreRefusedWithALogLine) {
  LogCapture log;
  Vec3 positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  Vec2 uvs[2] = {};
  std::uint32_t badIndices[3] = {0, 1, 7};
  // Two UVs for three positions, which would leave the third vertex without one.
  MeshView fewUvs{positions, uvs, {}, {}};
  // Three positions allow indices 0 to 2, so 7 points past the end of the vertices.
  MeshView pastTheEnd{positions, {}, {}, badIndices};
  device().DrawMesh(fewUvs, Material());
  device().DrawMesh(pastTheEnd, Material());
  EXPECT_EQ(device().Stats().drawCalls, 0);
  // Refused meshes are counted apart from draw calls, so both totals are needed to show that each
  // was turned away.
  EXPECT_EQ(device().Stats().skippedDraws, 2);
  EXPECT_TRUE(log.Contains("UV or colour array"));
  EXPECT_TRUE(log.Contains("index 7"));
}

}  // namespace
}  // namespace engine::gpu::testing
