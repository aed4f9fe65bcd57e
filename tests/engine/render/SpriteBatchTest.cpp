// The sprite batcher: how many draw calls a run of quads costs, and that they land right.
#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/SpriteBatch.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu::testing {
namespace {

// Submits runs of quads to a SpriteBatch and counts the draw calls they cost. Each BatchCase
// carries a lambda that the parameterised test runs between Begin and End, after which the
// expected count is held against both the device's statistics and the batch's own counter. A
// second test reads back the draws the null device recorded, to check their textures, vertices and
// indices. The last one renders into a small target and reads its pixels, because counts alone
// cannot show where the quads land.
struct Scene {
  std::shared_ptr<Texture> a, b;
  Material sprite{shaders::kSpritesDefault};
};

// The submit function gets the Scene by mutable reference, so a case may edit the shared material
// between two quads. The test builds a new Scene for each case, so such an edit does not reach the
// next one.
struct BatchCase {
  const char* name;
  std::function<void(SpriteBatch&, Scene&)> submit;
  int drawCalls;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class GpuSpriteBatchCount : public ::testing::TestWithParam<BatchCase> {};

TEST_P(GpuSpriteBatchCount, BreaksOnlyWhereTextureMaterialOrStateChanges) {
  auto device = NullDevice::Create();
  Scene scene{device->CreateTexture(2, 2), device->CreateTexture(2, 2)};
  SpriteBatch batch(*device);
  batch.Begin(Mat4{});
  GetParam().submit(batch, scene);
  batch.End();
  // Both counters are read after End, so the batch has to keep its count until then and not drop
  // it when the batch closes.
  EXPECT_EQ(device->Stats().drawCalls, GetParam().drawCalls);
  EXPECT_EQ(batch.DrawCallsSinceBegin(), GetParam().drawCalls);
}

// Quads are one unit wide at x = i, so neighbours touch without overlapping. The cast is needed
// because a brace initialiser does not accept an int to float narrowing.
SpriteQuad At(int i) { return SpriteQuad::FromRect({static_cast<float>(i), 0, 1, 1}); }

INSTANTIATE_TEST_SUITE_P(
    Runs, GpuSpriteBatchCount,
    ::testing::Values(BatchCase{"same texture and material",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 100; ++i) b.Draw(At(i), s.a, s.sprite);
                                },
                                1},
                      BatchCase{"alternating textures",
                                [](SpriteBatch& b, Scene& s) {
                                  // Even quads use a and odd ones b, so each quad differs from the
                                  // one before it. Grouping by texture would give 2 calls; the
                                  // expected 10 pins down that submission order is kept.
                                  for (int i = 0; i < 10; ++i) b.Draw(At(i), i % 2 ? s.b : s.a, s.sprite);
                                },
                                10},
                      BatchCase{"runs of textures",
                                [](SpriteBatch& b, Scene& s) {
                                  // Quads 0 to 9 use a, 10 to 19 use b and 20 to 29 use a again.
                                  // The last run must not join the first, or its quads would be
                                  // drawn before those of b.
                                  for (int i = 0; i < 30; ++i)
                                    b.Draw(At(i), i < 10 || i >= 20 ? s.a : s.b, s.sprite);
                                },
                                3},
                      BatchCase{"material edited mid-run",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 10; ++i) {
                                    // The edit falls between the fifth and sixth quad, giving runs
                                    // of 0 to 4 and 5 to 9. It is the same Material object
                                    // throughout, so comparing addresses would miss the change.
                                    if (i == 5) s.sprite.SetColor("_Color", Color{1, 0, 0, 1});
                                    b.Draw(At(i), s.a, s.sprite);
                                  }
                                },
                                2},
                      BatchCase{"blend mode changed mid-run",
                                [](SpriteBatch& b, Scene& s) {
                                  // This is a copy, so only the blend mode tells the two materials
                                  // apart and the scene's own material keeps its mode.
                                  Material additive = s.sprite;
                                  additive.SetBlendMode(BlendMode::Additive);
                                  for (int i = 0; i < 10; ++i)
                                    b.Draw(At(i), s.a, i < 5 ? s.sprite : additive);
                                },
                                2},
                      BatchCase{"copies of one material",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 10; ++i) {
                                    Material copy =
                                        s.sprite;  // a temporary each time, like per-sprite renderers
                                    // Ten separate objects with equal contents have to share one
                                    // call, so materials must be compared by what they hold.
                                    b.Draw(At(i), s.a, copy);
                                  }
                                },
                                1},
                      BatchCase{"temporaries with different colours",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 4; ++i) {
                                    Material m(shaders::kSpritesDefault);  // same address every time round
                                    // The red channel runs through 0, 0.25, 0.5 and 0.75, so no
                                    // two materials are equal and each quad needs its own call.
                                    m.SetColor("_Color", Color{i * 0.25f, 0, 0, 1});
                                    b.Draw(At(i), s.a, m);
                                  }
                                },
                                4},
                      BatchCase{"longer than one batch holds",
                                [](SpriteBatch& b, Scene& s) {
                                  // One quad more than a batch can hold: the first kMaxQuads fill
                                  // one call and the last quad opens a second, although nothing
                                  // about texture or material changed.
                                  for (int i = 0; i < SpriteBatch::kMaxQuads + 1; ++i)
                                    b.Draw(At(0), s.a, s.sprite);
                                },
                                2}),
    [](const ::testing::TestParamInfo<BatchCase>& info) {
      std::string name = info.param.name;
      // GoogleTest allows only letters, digits and underscores here, so "runs of textures" becomes
      // "runs_of_textures". Names must still differ after the replacement. The cast matters
      // because isalnum is undefined for negative char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(GpuSpriteBatchRecords, EachRunCarriesItsTextureAndGeometry) {
  auto device = NullDevice::Create();
  auto a = device->CreateTexture(1, 1), b = device->CreateTexture(1, 1);
  Material sprite(shaders::kSpritesDefault);
  SpriteBatch batch(*device);
  batch.Begin(PixelProjection(10, 10));
  batch.Draw(SpriteQuad::FromRect({1, 2, 3, 4}, {0, 0, 1, 1}, Color{1, 0, 0, 1}), a, sprite);
  batch.Draw(SpriteQuad::FromRect({5, 5, 1, 1}), b, sprite);
  batch.End();
  const auto& draws = device->Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].MainTextureId(), a->Id());
  EXPECT_EQ(draws[1].MainTextureId(), b->Id());
  EXPECT_FALSE(sprite.HasProperty("_MainTex"));  // the caller's material is not touched
  ASSERT_EQ(draws[0].vertices.size(), 4u);
  // Vertex 2 is the corner opposite vertex 0: the rectangle starts at (1, 2) and measures 3 by 4,
  // which gives (1 + 3, 2 + 4) = (4, 6).
  EXPECT_EQ(draws[0].vertices[2].position, (Vec3{4, 6, 0}));
  EXPECT_EQ(draws[0].vertices[2].uv, (Vec2{1, 1}));
  EXPECT_EQ(draws[0].vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(draws[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(draws[0].viewProjection.m[0], PixelProjection(10, 10).m[0]);
}

using GpuSpriteBatch = GlTest;

TEST_F(GpuSpriteBatch, BatchedQuadsLandWhereTheyWereSentWithTheirOwnTextures) {
  auto target = device().CreateRenderTarget(8, 2);
  device().SetRenderTarget(target);
  device().Clear(Color::Black());
  std::uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
  auto redTexture = device().CreateTexture(1, 1, red), greenTexture = device().CreateTexture(1, 1, green);
  Material sprite(shaders::kSpritesDefault);
  SpriteBatch batch(device());
  batch.Begin(PixelProjection(8, 2));
  // The quads cover columns 0, 2 and 4 over the full height, leaving a gap after each that would
  // show any shift or stretch.
  for (int i = 0; i < 3; ++i) batch.Draw(SpriteQuad::FromRect({i * 2.0f, 0, 1, 2}), redTexture, sprite);
  batch.Draw(SpriteQuad::FromRect({7, 0, 1, 2}), greenTexture, sprite);
  batch.End();
  // The three red quads share one call and the green one takes the second; the clear is not
  // counted as a draw.
  EXPECT_EQ(device().Stats().drawCalls, 2);
  Image image = device().ReadPixels(target.get());
  for (int x : {0, 2, 4}) EXPECT_TRUE(PixelNear(image, x, 1, {255, 0, 0, 255}, 0)) << x;
  for (int x : {1, 3, 5, 6}) EXPECT_TRUE(PixelNear(image, x, 0, {0, 0, 0, 255}, 0)) << x;
  EXPECT_TRUE(PixelNear(image, 7, 0, {0, 255, 0, 255}, 0));
}

}  // namespace
}  // namespace engine::gpu::testing
