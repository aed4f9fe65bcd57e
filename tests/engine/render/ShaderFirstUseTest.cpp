// The built-in shaders are compiled by the first draw that uses each, on a device of its own
// so that no earlier draw has built them already.
#include "RenderTestSupport.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/gl/GlDevice.h"

namespace engine::gpu::testing {
namespace {

const char* const kBuiltins[] = {
    shaders::kSpritesDefault, shaders::kUnlitTexture,       shaders::kUnlitTransparent,
    shaders::kUnlitColor,     shaders::kParticlesAdditive,  shaders::kParticlesAlphaBlended,
    shaders::kSpriteMask,     shaders::kBloomBrightPass,    shaders::kBloomBlur,
    shaders::kBloomComposite, shaders::kBloomCompositeOnto, shaders::kBloomBrightBlur};

std::unique_ptr<Device> MakeDevice(GlProfile profile) {
  DeviceOptions options;
  options.width = options.height = 8;
  options.hidden = true;
  options.vsync = false;
  options.profile = profile;
  return CreateDevice(options);
}

gl::GlDevice& Gl(Device& device) { return static_cast<gl::GlDevice&>(device); }

using GpuShaderFirstUse = GlTest;

TEST_F(GpuShaderFirstUse, BuiltinsAreBuiltByTheirFirstDrawOnly) {
  auto fresh = MakeDevice(GlProfile::Core33);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 0);
  EXPECT_TRUE(fresh->HasShader(shaders::kBloomBlur)) << "registered, just not built";

  fresh->Clear(Color::Black());
  Material sprite(shaders::kSpritesDefault);
  sprite.SetMainColor(Color{1, 0, 0, 1});
  fresh->DrawFullscreen(sprite);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 1);
  EXPECT_TRUE(PixelNear(fresh->ReadPixels(nullptr), 4, 4, {255, 0, 0, 255})) << "the first draw draws";
  fresh->DrawFullscreen(sprite);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 1) << "built once";
  fresh->DrawFullscreen(Material(shaders::kUnlitColor));
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 2);
}

// Every built-in still compiles, on desktop OpenGL and on OpenGL ES (what phones have).
TEST_F(GpuShaderFirstUse, EveryBuiltinCompilesOnItsFirstDrawOnBothProfiles) {
  for (GlProfile profile : {GlProfile::Core33, GlProfile::Es30}) {
    auto fresh = MakeDevice(profile);
    if (!fresh) continue;  // a driver without ES
    SCOPED_TRACE(Gl(*fresh).IsEs() ? "OpenGL ES" : "OpenGL");
    LogCapture log;
    for (const char* name : kBuiltins) fresh->DrawFullscreen(Material(name));
    EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), static_cast<int>(std::size(kBuiltins)));
    for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
  }
}

// A shader left for its first draw that does not compile: that draw logs it with the
// driver's message and draws nothing, later draws neither log again nor crash, and the
// device carries on with other shaders.
TEST_F(GpuShaderFirstUse, ABrokenShaderIsLoggedAtItsFirstDrawAndSkipped) {
  ShaderSource broken;
  broken.vertex = StandardVertexShader();
  broken.fragment = std::string(StandardFragmentPrelude()) + "void main() { o_Color = nonsense; }\n";
  ASSERT_TRUE(device().RegisterShaderForFirstUse("Test/LateBroken", broken));
  auto target = device().CreateRenderTarget(2, 2);
  device().SetRenderTarget(target);
  device().Clear(Color{0, 0, 1, 1});
  LogCapture log;
  Material material("Test/LateBroken");
  device().DrawFullscreen(material);
  device().DrawFullscreen(material);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Shader Test/LateBroken failed to compile: fragment shader:"),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_TRUE(PixelNear(device().ReadPixels(target.get()), 0, 0, {0, 0, 255, 255}, 0));
  device().DrawFullscreen(SolidColor(Color{0, 1, 0, 1}));
  EXPECT_TRUE(PixelNear(device().ReadPixels(target.get()), 0, 0, {0, 255, 0, 255}, 0));
}

}  // namespace
}  // namespace engine::gpu::testing
