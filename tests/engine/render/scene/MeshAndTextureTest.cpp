// Meshes (ray casts, immediate draws, renderers) and CPU-side textures.
#include "../RenderTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::scene_testing {
namespace {

using gpu::testing::PixelNear;

// Tests ray casts against quads, quads drawn by renderers or at once into render textures, and
// textures whose pixels are written on the CPU. The mesh tests build quads as scene objects, then
// either cast at them or step the world and inspect the recorded draws. The texture tests need no
// scene objects: they write pixels, hand them to the GPU and read both sides to tell which copy is
// up to date.
class MeshCasts : public NullSceneTest {
 protected:
  // The mesh spans -1 to 1 on both axes, so an unscaled quad is 2 units wide. Filter and renderer
  // sit on the same object, which is how the renderer comes by its mesh.
  MeshRenderer* AddQuad(const std::string& name, Vec3 position, Vec3 scale = Vec3::One()) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>(Mesh::Quad({-1, -1, 2, 2}));
    return go->AddComponent<MeshRenderer>();
  }
};

TEST_F(MeshCasts, RayHitGivesThePointAndTheTextureCoordinateThere) {
  MeshRenderer* toy = AddQuad("Toy", {0, 0, 2}, {2, 2, 1});  // 4 x 4 units at z = 2
  struct Case {
    Vec2 at;
    bool hits;
    Vec2 uv;
  } cases[] = {{{0, 0}, true, {0.5f, 0.5f}},
               {{1, -1}, true, {0.75f, 0.25f}},
               {{-1.9f, 1.9f}, true, {0.025f, 0.975f}},
               {{2.1f, 0}, false, {}}};
  // The quad covers -2 to 2, so a texture coordinate is (at + 2) / 4: x = -1.9 gives 0.025, and
  // 2.1 lies past the edge.
  for (const Case& c : cases) {
    Ray ray{{c.at.x, c.at.y, -5}, {0, 0, 1}};
    auto hit = RaycastMesh(ray, *toy);
    ASSERT_EQ(hit.has_value(), c.hits) << c.at.x << ", " << c.at.y;
    if (!hit) continue;
    // From z = -5 to z = 2.
    EXPECT_NEAR(hit->distance, 7, 1e-4f);
    EXPECT_NEAR(hit->point.z, 2, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);  // facing back along the ray
  }
  EXPECT_FALSE(RaycastMesh({{0, 0, -5}, {0, 0, 1}}, *toy, 6.5f).has_value());  // beyond reach
}

TEST_F(MeshCasts, SceneCastTakesTheNearestMeshOnTheLayersAsked) {
  MeshRenderer* far = AddQuad("Far", {0, 0, 5});
  MeshRenderer* near = AddQuad("Near", {0, 0, 1});
  near->gameObject().SetLayer(4);
  Ray ray{{0, 0, -5}, {0, 0, 1}};
  auto hit = RaycastMeshes(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->renderer.Get(), near);
  // The mask leaves out layer 4 alone, so the ray passes Near and reaches Far, 10 units away and
  // within the reach of 100.
  hit = RaycastMeshes(ray, 100, ~(1 << 4));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->renderer.Get(), far);
}

TEST_F(MeshCasts, MeshRendererDrawsItsMeshWithDepthTesting) {
  AddCamera(7.68f);
  MeshRenderer* r = AddQuad("Toy", {1, 2, 0});
  tw.Step();
  ASSERT_EQ(null().LastFrameDraws().size(), 1u);
  const gpu::DrawRecord& d = null().LastFrameDraws()[0];
  EXPECT_TRUE(d.state.depthTest);
  EXPECT_EQ(d.indices.size(), 6u);
  EXPECT_EQ(d.model.MultiplyPoint({0, 0, 0}), (Vec3{1, 2, 0}));
  auto paint = std::make_shared<gpu::Material>(gpu::shaders::kUnlitColor);
  r->SetMaterial(paint);
  tw.Step();
  // Fetched afresh, because d was taken from the frame before this step.
  EXPECT_EQ(null().LastFrameDraws()[0].shader, gpu::shaders::kUnlitColor);
}

// Needs the GL fixture because the checks compare colours that shaders have painted.
class ImmediateDrawing : public GlSceneTest {};

TEST_F(ImmediateDrawing, DrawMeshNowPaintsIntoTheActiveRenderTextureAndBlitCopiesIt) {
  auto layer = std::make_shared<RenderTexture>(8, 8);
  Graphics::SetRenderTarget(layer);
  Graphics::ClearRenderTarget(true, true, Color::Black());
  Graphics::LoadOrtho();
  gpu::Material brush(gpu::shaders::kUnlitColor);
  brush.SetColor("_Color", Color{1, 0, 0, 1});
  // After LoadOrtho the target spans 0 to 1, so x up to 0.5 fills columns 0 to 3 of 8.
  Graphics::DrawMeshNow(Mesh::Quad({0, 0, 0.5f, 1}), Mat4{}, brush);  // the left half
  Graphics::SetRenderTarget(nullptr);
  gpu::Image painted = layer->ReadPixels();
  EXPECT_TRUE(PixelNear(painted, 1, 4, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(painted, 6, 4, {0, 0, 0, 255}));

  auto copy = std::make_shared<RenderTexture>(8, 8);
  gpu::Material tinted(gpu::shaders::kSpritesDefault);
  tinted.SetColor("_Color", Color{0.5f, 1, 1, 1});
  // Opaque, so the tinted pixels replace what the copy holds instead of blending with it. Red
  // comes out as 0.5 * 255, about 128.
  tinted.SetBlendMode(gpu::BlendMode::Opaque);
  Graphics::Blit(layer.get(), copy.get(), &tinted);
  EXPECT_TRUE(PixelNear(copy->ReadPixels(), 1, 4, {128, 0, 0, 255}, 3));
  Graphics::Blit(layer.get(), copy.get());
  EXPECT_TRUE(PixelNear(copy->ReadPixels(), 1, 4, {255, 0, 0, 255}));
}

class Textures : public NullSceneTest {};

TEST_F(Textures, PixelsWrittenOnTheCpuReachTheGpuOnApply) {
  Texture2D tex(4, 2);
  tex.SetPixel(3, 1, Color{1, 0, 0, 1});
  tex.SetPixel(9, 9, Color{0, 1, 0, 1});  // outside: ignored
  EXPECT_EQ(tex.GetPixel(3, 1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(tex.GetPixel(7, 1), (Color{1, 0, 0, 1}));  // clamped to the edge
  tex.SetWrapMode(gpu::TextureWrap::Repeat);
  EXPECT_EQ(tex.GetPixel(-1, -1), (Color{1, 0, 0, 1}));  // wraps round to (3, 1)
  // The first read of the GPU texture shows the pixels set so far without a call to Apply; the
  // later writes wait for one.
  ASSERT_TRUE(tex.texture());
  EXPECT_EQ(tex.texture()->ReadPixels().At(3, 1), (gpu::Pixel{255, 0, 0, 255}));
  tex.SetPixels(std::vector<Color>(8, Color{0, 0, 1, 1}));
  EXPECT_EQ(tex.texture()->ReadPixels().At(0, 0), (gpu::Pixel{0, 0, 0, 0}));  // not yet applied
  ASSERT_TRUE(tex.Apply());
  EXPECT_EQ(tex.texture()->ReadPixels().At(0, 0), (gpu::Pixel{0, 0, 255, 255}));
  // A 4 x 2 texture takes 8 colours, so 3 are refused.
  EXPECT_FALSE(tex.SetPixels(std::vector<Color>(3)));
}

TEST_F(Textures, PngRoundTripAndACorruptPngLeavesTheTextureAsItWas) {
  Texture2D tex(3, 2);
  tex.SetPixel(0, 1, Color{1, 0.5f, 0, 1});
  std::vector<std::uint8_t> png = tex.EncodeToPNG();
  Texture2D loaded(1, 1);
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.width(), 3);
  // Compared with what tex reads back, not with the colour set, because 0.5 has no exact 8-bit
  // value.
  EXPECT_EQ(loaded.GetPixel(0, 1), tex.GetPixel(0, 1));
  png.resize(png.size() / 2);
  EXPECT_FALSE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.width(), 3);
  EXPECT_TRUE(tw.log().Contains("LoadImage"));
}

}  // namespace
}  // namespace engine::scene_testing
