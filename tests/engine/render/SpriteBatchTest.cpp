// The sprite batcher: how many draw calls a run of quads costs, that they land right and
// that a material's tint, folded into the vertex colours, draws the same pixels.
#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/ShaderSource.h"
#include "engine/render/gpu/SpriteBatch.h"
#include "engine/render/null/NullDevice.h"

namespace engine::gpu::testing {
namespace {

// Built anew for each case and passed by non-const reference, so a case may edit the shared
// material between draws without affecting the next case.
struct Scene {
  std::shared_ptr<Texture> a, b;
  Material sprite{shaders::kSpritesDefault};
};

struct BatchCase {
  const char* name;
  std::function<void(SpriteBatch&, Scene&)> submit;
  int drawCalls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BatchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class GpuSpriteBatchCount : public ::testing::TestWithParam<BatchCase> {};

TEST_P(GpuSpriteBatchCount, BreaksOnlyWhereTextureMaterialOrStateChanges) {
  auto device = NullDevice::Create();
  Scene scene{device->CreateTexture(2, 2), device->CreateTexture(2, 2)};
  SpriteBatch batch(*device);
  batch.Begin(Mat4{});
  GetParam().submit(batch, scene);
  // End sends the quads still waiting, so both counts are read only after it. The device is new,
  // so its own count holds nothing but this batch.
  batch.End();
  EXPECT_EQ(device->Stats().drawCalls, GetParam().drawCalls);
  EXPECT_EQ(batch.DrawCallsSinceBegin(), GetParam().drawCalls);
}

// Unit quads side by side: At(3) covers x from 3 to 4. Position plays no part in where a run
// breaks.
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
                                  // The textures go a, b, a, b, so no two neighbours match and ten
                                  // quads cost ten draws. Sorting by texture would give two, but
                                  // it would change the order in which sprites cover each other.
                                  for (int i = 0; i < 10; ++i) b.Draw(At(i), i % 2 ? s.b : s.a, s.sprite);
                                },
                                10},
                      BatchCase{"runs of textures",
                                [](SpriteBatch& b, Scene& s) {
                                  // Quads 0 to 9 use a, 10 to 19 use b and 20 to 29 use a again.
                                  // The first and last runs stay apart because the b quads lie
                                  // between them, which makes three draws.
                                  for (int i = 0; i < 30; ++i)
                                    b.Draw(At(i), i < 10 || i >= 20 ? s.a : s.b, s.sprite);
                                },
                                3},
                      BatchCase{"material edited mid-run",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 10; ++i) {
                                    // The same Material object is edited after five quads. Its
                                    // address does not change, so the batch has to notice the new
                                    // state itself and draw quads 0 to 4 before 5 to 9.
                                    if (i == 5) s.sprite.SetBlendOp(BlendOp::ReverseSubtract);
                                    b.Draw(At(i), s.a, s.sprite);
                                  }
                                },
                                2},
                      BatchCase{"tint edited mid-run",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 10; ++i) {
                                    // Same edit point as the case above, but only the tint
                                    // changes. The tint travels in the vertex colours, so all ten
                                    // quads still fit one draw.
                                    if (i == 5) s.sprite.SetColor("_Color", Color{1, 0, 0, 1});
                                    b.Draw(At(i), s.a, s.sprite);
                                  }
                                },
                                1},
                      BatchCase{"tint and another property edited",
                                [](SpriteBatch& b, Scene& s) {
                                  Material other = s.sprite;
                                  other.SetColor("_Color", Color{1, 0, 0, 1});
                                  // The tint alone would not break the run. This second property
                                  // does, at i == 5, so folding the tint must not hide other
                                  // differences between materials.
                                  other.SetFloat("_Cutoff", 0.5f);
                                  for (int i = 0; i < 10; ++i) b.Draw(At(i), s.a, i < 5 ? s.sprite : other);
                                },
                                2},
                      BatchCase{"other shader, different _Color",
                                [](SpriteBatch& b, Scene& s) {
                                  // Folding does not apply to this shader: its _Color takes the
                                  // values 0, 0.25, 0.5 and 0.75, and each one needs a draw of its
                                  // own.
                                  for (int i = 0; i < 4; ++i) {
                                    Material m(shaders::kUnlitColor);
                                    m.SetColor("_Color", Color{i * 0.25f, 0, 0, 1});
                                    b.Draw(At(i), s.a, m);
                                  }
                                },
                                4},
                      BatchCase{"blend mode changed mid-run",
                                [](SpriteBatch& b, Scene& s) {
                                  Material additive = s.sprite;
                                  additive.SetBlendMode(BlendMode::Additive);
                                  // Shader, texture and tint are equal on both sides of i == 5, so
                                  // the blend mode alone must split the run.
                                  for (int i = 0; i < 10; ++i)
                                    b.Draw(At(i), s.a, i < 5 ? s.sprite : additive);
                                },
                                2},
                      BatchCase{"copies of one material",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 10; ++i) {
                                    Material copy =
                                        s.sprite;  // a temporary each time, like per-sprite renderers
                                    // The copy is gone before End draws the run, so the batch may
                                    // neither keep a reference to the caller's material nor tell
                                    // materials apart by address.
                                    b.Draw(At(i), s.a, copy);
                                  }
                                },
                                1},
                      BatchCase{"temporaries with different tints",
                                [](SpriteBatch& b, Scene& s) {
                                  for (int i = 0; i < 4; ++i) {
                                    Material m(shaders::kSpritesDefault);  // same address every time round
                                    m.SetColor("_Color", Color{i * 0.25f, 0, 0, 1});
                                    b.Draw(At(i), s.a, m);
                                  }
                                },
                                1},
                      BatchCase{
                          "temporaries with different stencils",
                          [](SpriteBatch& b, Scene& s) {
                            for (int i = 0; i < 4; ++i) {
                              Material m(shaders::kSpritesDefault);
                              // The modes go Outside, Inside, Outside, Inside, so every quad
                              // differs from the one before. Comparing addresses could take the
                              // four temporaries for one material and merge them into a single
                              // draw with the wrong stencil.
                              m.SetStencil({i % 2 ? StencilMode::InsideMask : StencilMode::OutsideMask, 1});
                              b.Draw(At(i), s.a, m);
                            }
                          },
                          4},
                      BatchCase{"longer than one batch holds",
                                [](SpriteBatch& b, Scene& s) {
                                  // One quad more than the batch can hold: the first kMaxQuads
                                  // fill one draw and the last goes into a second, although
                                  // nothing about the material or texture changes.
                                  for (int i = 0; i < SpriteBatch::kMaxQuads + 1; ++i)
                                    b.Draw(At(0), s.a, s.sprite);
                                },
                                2}),
    [](const ::testing::TestParamInfo<BatchCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique within the suite. "blend mode changed mid-run" becomes
      // "blend_mode_changed_mid_run".
      std::string name = info.param.name;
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
  // The checks below index into the list, so a wrong count has to end the test here.
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].MainTextureId(), a->Id());
  EXPECT_EQ(draws[1].MainTextureId(), b->Id());
  EXPECT_FALSE(sprite.HasProperty("_MainTex"));  // the caller's material is not touched
  ASSERT_EQ(draws[0].vertices.size(), 4u);
  // Vertex 2 is the top right corner: x is 1 + 3 = 4 and y is 2 + 4 = 6, with the matching uv of
  // (1, 1).
  EXPECT_EQ(draws[0].vertices[2].position, (Vec3{4, 6, 0}));
  EXPECT_EQ(draws[0].vertices[2].uv, (Vec2{1, 1}));
  EXPECT_EQ(draws[0].vertices[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(draws[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(draws[0].viewProjection.m[0], PixelProjection(10, 10).m[0]);
}

TEST(GpuSpriteBatchRecords, TintGoesIntoTheVertexColoursNotTheMaterial) {
  auto device = NullDevice::Create();
  Material tinted(shaders::kSpritesDefault);
  tinted.SetColor("_Color", Color{0.5f, 1, 0.25f, 0.5f});
  SpriteBatch batch(*device);
  batch.Begin(Mat4{});
  // Both quads pass a null texture, which counts as the same texture, so the differing tints are
  // all that could separate them.
  batch.Draw(SpriteQuad::FromRect({0, 0, 1, 1}, {0, 0, 1, 1}, Color{1, 0.5f, 1, 1}), nullptr, tinted);
  batch.Draw(SpriteQuad::FromRect({1, 0, 1, 1}), nullptr, Material(shaders::kSpritesDefault));
  batch.End();
  const auto& draws = device->Draws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_FALSE(draws[0].material.HasProperty("_Color"));
  // Vertex colour times tint, channel by channel: 1 x 0.5, 0.5 x 1, 1 x 0.25 and 1 x 0.5.
  EXPECT_EQ(draws[0].vertices[0].color, (Color{0.5f, 0.5f, 0.25f, 0.5f}));
  // Vertex 4 is the first corner of the second quad. Its material has no tint set, so it must stay
  // white and not pick up the tint of the quad before it.
  EXPECT_EQ(draws[0].vertices[4].color, Color::White());
  EXPECT_TRUE(tinted.HasProperty("_Color"));  // the caller's material keeps its tint
}

using GpuSpriteBatch = GlTest;

// The sprite shader with the tint multiplied in per pixel, as it used to be: what the
// folded path has to reproduce.
constexpr const char* kPerPixelTint = "Test/SpritePerPixelTint";

void RegisterPerPixelTint(Device& device) {
  // The device is shared by the whole program and this runs once per parameter, so the shader may
  // already be registered.
  if (device.HasShader(kPerPixelTint)) return;
  ShaderSource s;
  s.vertex = StandardVertexShader();
  s.fragment = std::string(StandardFragmentPrelude()) + R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color * _Color; }
)";
  // The reference has to blend as the sprite shader does, or the two pictures would differ for a
  // reason other than the tint.
  s.state.blend = BlendMode::Alpha;
  ASSERT_TRUE(device.RegisterShader(kPerPixelTint, s));
}

enum class TintedPath { Batch, DeviceDraw };

// GlTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would add a second Test base.
class GpuSpriteTint : public GlTest, public ::testing::WithParamInterface<TintedPath> {};

TEST_P(GpuSpriteTint, TintedSpriteLooksAsWhenTheShaderMultipliedIt) {
  RegisterPerPixelTint(device());
  // Texels of every kind: opaque, half and nearly transparent, over a coloured background
  // so that the blend shows any alpha error too.
  const std::uint8_t texels[4 * 4] = {255, 255, 255, 255, 200, 40,  90,  128,
                                      30,  220, 160, 20,  120, 130, 250, 255};
  // The 2x2 texture is stretched over 12x6 pixels, so with point filtering each texel covers a
  // flat block of 6x3 and no filtered edge blurs the comparison.
  auto texture = device().CreateTexture(2, 2, texels, {TextureFilter::Point, TextureWrap::Clamp});
  // Folded together these give 0.9 x 0.5 = 0.45, 0.6 x 1 = 0.6, 0.8 x 0.3 = 0.24 and an alpha of
  // 0.7 x 0.6 = 0.42.
  const Color vertexColor{0.9f, 0.6f, 0.8f, 0.7f}, tint{0.5f, 1.0f, 0.3f, 0.6f};
  const Rect rect{1, 1, 12, 6};
  // Each picture gets a new target cleared to the same background. The target is set before draw
  // runs because DrawPixelRect takes its projection from the target's size, and it is read back
  // before it goes out of scope.
  auto render = [&](auto draw) {
    auto target = device().CreateRenderTarget(14, 8);
    device().SetRenderTarget(target);
    device().Clear(Color{0.2f, 0.5f, 0.7f, 1});
    draw();
    return device().ReadPixels(target.get());
  };
  Image expected = render([&] {
    Material reference(kPerPixelTint);
    reference.SetMainTexture(texture);
    reference.SetColor("_Color", tint);
    DrawPixelRect(device(), rect, reference, vertexColor);
  });
  Material sprite(shaders::kSpritesDefault);
  sprite.SetColor("_Color", tint);
  Image actual = render([&] {
    if (GetParam() == TintedPath::Batch) {
      SpriteBatch batch(device());
      // Must match the 14x8 target, since the other path derives its projection from that size.
      batch.Begin(PixelProjection(14, 8));
      batch.Draw(SpriteQuad::FromRect(rect, {0, 0, 1, 1}, vertexColor), texture, sprite);
      batch.End();
    } else {
      // DrawPixelRect has no texture argument, so here the texture goes into the material, while
      // the batch takes it with each quad.
      sprite.SetMainTexture(texture);
      DrawPixelRect(device(), rect, sprite, vertexColor);
    }
  });
  ASSERT_EQ(expected.width, actual.width);
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x) {
      Pixel e = expected.At(x, y);
      // One step of tolerance, because multiplying the tint in before or inside the shader may
      // round differently.
      EXPECT_TRUE(PixelNear(actual, x, y, e, 1)) << x << "," << y;
    }
  // Pixel (0, 0) lies outside the rectangle, which starts at (1, 1), and (3, 2) lies inside it.
  // Without this check two pictures with no sprite at all would also agree.
  Pixel background = expected.At(0, 0), texel = expected.At(3, 2);
  EXPECT_NE(background, texel);  // the sprite did land
}

INSTANTIATE_TEST_SUITE_P(Paths, GpuSpriteTint, ::testing::Values(TintedPath::Batch, TintedPath::DeviceDraw),
                         [](const ::testing::TestParamInfo<TintedPath>& info) {
                           return info.param == TintedPath::Batch ? "Batch" : "DeviceDraw";
                         });

TEST_F(GpuSpriteBatch, SpritesThatDifferOnlyByTintShareADrawEachInItsOwnColour) {
  auto target = device().CreateRenderTarget(6, 2);
  device().SetRenderTarget(target);
  device().Clear(Color::Black());
  Material red(shaders::kSpritesDefault), blue(shaders::kSpritesDefault);
  red.SetColor("_Color", Color{1, 0, 0, 1});
  blue.SetColor("_Color", Color{0, 0, 1, 1});
  SpriteBatch batch(device());
  batch.Begin(PixelProjection(6, 2));
  batch.Draw(SpriteQuad::FromRect({0, 0, 2, 2}), nullptr, red);
  batch.Draw(SpriteQuad::FromRect({2, 0, 2, 2}), nullptr, blue);
  // Half alpha comes from the vertex and red from the tint. Over black this gives 255 x 0.5 =
  // 127.5, so the check below expects 128 within one step, and the target's alpha must stay at
  // 255.
  batch.Draw(SpriteQuad::FromRect({4, 0, 2, 2}, {0, 0, 1, 1}, Color{1, 1, 1, 0.5f}), nullptr, red);
  batch.End();
  // SetUp cleared the statistics, so this counts only the draws of this test.
  EXPECT_EQ(device().Stats().drawCalls, 1);
  Image image = device().ReadPixels(target.get());
  for (int x : {0, 1}) EXPECT_TRUE(PixelNear(image, x, 1, {255, 0, 0, 255}, 0)) << x;
  for (int x : {2, 3}) EXPECT_TRUE(PixelNear(image, x, 0, {0, 0, 255, 255}, 0)) << x;
  for (int x : {4, 5}) EXPECT_TRUE(PixelNear(image, x, 0, {128, 0, 0, 255}, 1)) << x;
}

TEST_F(GpuSpriteBatch, BatchedQuadsLandWhereTheyWereSentWithTheirOwnTextures) {
  auto target = device().CreateRenderTarget(8, 2);
  device().SetRenderTarget(target);
  device().Clear(Color::Black());
  std::uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
  auto redTexture = device().CreateTexture(1, 1, red), greenTexture = device().CreateTexture(1, 1, green);
  Material sprite(shaders::kSpritesDefault);
  SpriteBatch batch(device());
  batch.Begin(PixelProjection(8, 2));
  // One-pixel-wide quads at x = 0, 2 and 4. The gaps between them are checked to be black, so a
  // quad that is shifted or too wide shows up.
  for (int i = 0; i < 3; ++i) batch.Draw(SpriteQuad::FromRect({i * 2.0f, 0, 1, 2}), redTexture, sprite);
  batch.Draw(SpriteQuad::FromRect({7, 0, 1, 2}), greenTexture, sprite);
  batch.End();
  // One draw for the three red quads and one for the green quad, whose texture differs.
  EXPECT_EQ(device().Stats().drawCalls, 2);
  Image image = device().ReadPixels(target.get());
  for (int x : {0, 2, 4}) EXPECT_TRUE(PixelNear(image, x, 1, {255, 0, 0, 255}, 0)) << x;
  for (int x : {1, 3, 5, 6}) EXPECT_TRUE(PixelNear(image, x, 0, {0, 0, 0, 255}, 0)) << x;
  EXPECT_TRUE(PixelNear(image, 7, 0, {0, 255, 0, 255}, 0));
}

}  // namespace
}  // namespace engine::gpu::testing
