// Material properties reaching shader uniforms by name; shader registration errors.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu::testing {
namespace {

// One output channel per kind of property, so a property that fails to arrive shows.
ShaderSource PropertyProbe() {
  // The prelude supplies o_Color and v_UV, which the fragment text below uses without declaring
  // them.
  ShaderSource s;
  s.vertex = StandardVertexShader();
  s.fragment = std::string(StandardFragmentPrelude()) + R"(
uniform float _Amount;
uniform vec4 _BrushColor;
uniform mat4 _Pick;
uniform sampler2D _OverlayTex;
void main() {
  o_Color = vec4(_Amount, _BrushColor.g, (_Pick * vec4(1.0, 0.0, 0.0, 0.0)).y, texture(_OverlayTex, v_UV).b);
}
)";
  // Without blending the four values land in the target as written. Alpha blending would scale the
  // colours by the alpha channel, which here carries the texture's blue.
  s.state.blend = BlendMode::Opaque;
  return s;
}

class GpuMaterial : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check device()
    // would dereference null. The device is shared by all tests, so the registration below repeats
    // under the same name for each test and has to succeed each time.
    if (IsSkipped()) return;
    ASSERT_TRUE(device().RegisterShader("Test/PropertyProbe", PropertyProbe()));
    target_ = device().CreateRenderTarget(2, 2);
    device().SetRenderTarget(target_);
    device().Clear(Color::Clear());
  }
  // The draw covers the whole target, so one corner pixel stands for all of it.
  Pixel DrawAndRead(const Material& material) {
    device().DrawFullscreen(material);
    return device().ReadPixels(target_.get()).At(0, 0);
  }
  std::shared_ptr<RenderTarget> target_;
};

TEST_F(GpuMaterial, EveryKindOfPropertyReachesTheUniformOfItsName) {
  std::uint8_t overlay[4] = {0, 0, 153, 255};
  Material material("Test/PropertyProbe");
  material.SetFloat("_Amount", 0.25f);
  material.SetColor("_BrushColor", Color{0, 0.5f, 0, 0});
  Mat4 pick;
  // Row 1, column 0: the shader multiplies by (1, 0, 0, 0), which picks the first column, and
  // takes its y, so 0.75 arrives as 191 in blue. The others are 0.25 as 64, 0.5 as 128 and the
  // texel's 153.
  pick.at(1, 0) = 0.75f;
  material.SetMatrix("_Pick", pick);
  material.SetTexture("_OverlayTex", device().CreateTexture(1, 1, overlay));
  EXPECT_EQ(DrawAndRead(material), (Pixel{64, 128, 191, 153}));
}

TEST_F(GpuMaterial, UnsetPropertiesFallBackInsteadOfKeepingThePreviousDrawsValues) {
  Material full("Test/PropertyProbe");
  full.SetFloat("_Amount", 1.0f);
  full.SetColor("_BrushColor", Color::White());
  // GL keeps uniform values in the program between draws, so this draw leaves 1.0 behind for the
  // next one to overwrite. An identity matrix gives 0 in blue, as the y of its first column is 0.
  DrawAndRead(full);
  Material bare("Test/PropertyProbe");
  // Zero for numbers, identity for the matrix, white for the missing texture.
  EXPECT_EQ(DrawAndRead(bare), (Pixel{0, 0, 0, 255}));
}

TEST_F(GpuMaterial, ShaderDefaultsApplyUntilTheMaterialSetsItsOwn) {
  Material sprite(shaders::kSpritesDefault);
  EXPECT_EQ(DrawAndRead(sprite), (Pixel{255, 255, 255, 255}));  // _Color defaults to white
  sprite.SetMainColor(Color{0, 1, 0, 1});
  EXPECT_EQ(DrawAndRead(sprite), (Pixel{0, 255, 0, 255}));
}

TEST_F(GpuMaterial, ABrokenShaderIsRefusedWithItsNameAndTheDriversMessage) {
  LogCapture log;
  ShaderSource broken = PropertyProbe();
  // The stray text follows a complete main(), so the vertex stage still compiles and the message
  // has to name the fragment stage.
  broken.fragment += "this is not glsl";
  EXPECT_FALSE(device().RegisterShader("Test/Broken", broken));
  EXPECT_FALSE(device().HasShader("Test/Broken"));
  // Asserted rather than expected, because back() on an empty vector is undefined.
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().back().find("Shader Test/Broken failed to compile: fragment shader:"),
            std::string::npos)
      << log.Lines().back();
  // The text searched for above is 54 characters long, so a line of more than 60 must hold
  // something beyond it.
  EXPECT_GT(log.Lines().back().size(), 60u);  // the driver's own explanation follows
}

TEST_F(GpuMaterial, DrawsWithAnUnknownShaderShowAsMagentaAndAreLoggedOnce) {
  LogCapture log;
  // Keep the misspelling: the test needs a name that no shader is registered under.
  Material typo("Sprites/Defualt");
  device().Clear(Color::Black());
  device().DrawFullscreen(typo);
  device().DrawFullscreen(typo);
  // GlTest::SetUp zeroes the statistics, so the count starts at this test, and the clear adds
  // nothing to it.
  EXPECT_EQ(device().Stats().drawCalls, 2);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Shader not found: Sprites/Defualt"));
  Pixel p = device().ReadPixels(target_.get()).At(0, 0);
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.b, 255);
}

TEST(GpuMaterialState, StampsFollowEditsAndCopies) {
  Material a(shaders::kSpritesDefault);
  Material copy = a;
  // A copy shares its source's stamp until one of them is edited; equal stamps therefore go with
  // equal contents here.
  EXPECT_EQ(copy.Stamp(), a.Stamp());
  copy.SetColor("_Color", Color::Black());
  EXPECT_NE(copy.Stamp(), a.Stamp());
  Material fresh = a;
  fresh.SetBlendMode(BlendMode::Additive);  // a state override is an edit too
  EXPECT_NE(fresh.Stamp(), a.Stamp());
}

}  // namespace
}  // namespace engine::gpu::testing
