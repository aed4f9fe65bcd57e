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

// After a change of screen, the programs the next frames do not draw with go; a later draw
// builds its program again and draws as before. A registered (not deferred) shader goes
// the same way.
TEST_F(GpuShaderFirstUse, ProgramsNotDrawnWithAfterAChangeOfScreenGoAndComeBackWhenDrawn) {
  auto fresh = MakeDevice(GlProfile::Core33);
  ASSERT_TRUE(fresh);
  ShaderSource green;
  green.vertex = StandardVertexShader();
  green.fragment =
      std::string(StandardFragmentPrelude()) + "void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); }\n";
  ASSERT_TRUE(fresh->RegisterShader("Test/Green", green));
  Material red(shaders::kSpritesDefault);
  red.SetMainColor(Color{1, 0, 0, 1});
  auto frame = [&](const Material& m) {
    fresh->DrawFullscreen(m);
    fresh->Present();
  };
  frame(Material("Test/Green"));
  frame(Material(shaders::kUnlitColor));
  frame(red);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 3);

  fresh->ReleaseShadersUnusedOver(3);
  frame(red);
  frame(red);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 3) << "nothing goes before the frames are over";
  LogCapture log;
  frame(red);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 1) << "only the one drawn with stays";
  EXPECT_TRUE(log.Contains("GPU: 2 shader programs no longer drawn with let go"));
  frame(red);
  frame(red);
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 1) << "once per change of screen";

  fresh->DrawFullscreen(Material("Test/Green"));
  EXPECT_EQ(Gl(*fresh).ProgramsBuilt(), 2);
  EXPECT_TRUE(PixelNear(fresh->ReadPixels(nullptr), 4, 4, {0, 255, 0, 255}));
  fresh->DrawFullscreen(red);
  EXPECT_TRUE(PixelNear(fresh->ReadPixels(nullptr), 4, 4, {255, 0, 0, 255}));
  EXPECT_EQ(log.Lines().size(), 1u) << "rebuilt without a complaint";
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
