// Where cameras draw: render textures, camera stacks with bloom, screenshots of the window.
#include <filesystem>

#include "../RenderTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gpu/Png.h"

namespace engine::scene_testing {
namespace {

using gpu::testing::PixelNear;
constexpr gpu::Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class CameraTargets : public GlSceneTest {};

TEST_F(CameraTargets, CameraWithTargetTextureDrawsIntoItAndOthersCanShowIt) {
  auto rt = std::make_shared<RenderTexture>(16, 16);
  Camera* offscreen = AddCamera(1, Color{0, 1, 0, 1}, "Offscreen");
  offscreen->targetTexture = rt;
  offscreen->cullingMask = 1 << 3;
  offscreen->depth = -1;  // before the window's camera, which shows its picture
  SpriteRenderer* dot = AddSprite("Dot", SolidSprite(Color{1, 0, 0, 1}, 1), {0, 0, 0});
  dot->gameObject().SetLayer(3);
  tw.Step();
  gpu::Image picture = rt->ReadPixels();
  ASSERT_EQ(picture.width, 16);
  EXPECT_TRUE(PixelNear(picture, 8, 8, kRed));  // 2 units tall over 16 px: the dot is 8 px
  EXPECT_TRUE(PixelNear(picture, 1, 1, kGreen));
  EXPECT_TRUE(PixelNear(Frame(), 32, 32, kBlack));  // no camera draws the window yet

  Camera* window = AddCamera(4, Color::Black(), "Window");
  window->cullingMask = 1;
  AddSprite("Screen", Sprite::Create(rt->texture(), {}, {0.5f, 0.5f}, 4), {0, 0, 0});  // 4 x 4 units
  tw.Step();
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelNear(frame, 32, 32, kRed));
  EXPECT_TRUE(PixelNear(frame, 17, 17, kGreen));
  EXPECT_TRUE(PixelNear(frame, 5, 5, kBlack));
}

TEST_F(CameraTargets, OverlayCameraDrawsOverItsBaseAndBloomGlowsAroundBrightSprites) {
  Camera* base = AddCamera(4, Color{0.1f, 0.1f, 0.1f, 1}, "Base");
  base->cullingMask = 1;
  Camera* overlay = AddCamera(4, Color{0, 0, 1, 1}, "Overlay");  // its colour must not clear the base
  overlay->gameObject().SetTag("Untagged");
  overlay->renderType = CameraRenderType::Overlay;
  overlay->cullingMask = 1 << 8;
  base->cameraStack.push_back(overlay);
  AddSprite("Bright", SolidSprite(Color::White(), 1), {-1.5f, 0, 0});  // pixels 16..23
  SpriteRenderer* red = AddSprite("OnTop", SolidSprite(Color{1, 0, 0, 1}, 1), {1.5f, 0, 0});
  red->gameObject().SetLayer(8);

  tw.Step();
  gpu::Image plain = Frame();
  EXPECT_TRUE(PixelNear(plain, 44, 32, kRed));
  EXPECT_TRUE(PixelNear(plain, 5, 5, {26, 26, 26, 255}));
  int beside = plain.At(26, 32).r;
  EXPECT_NEAR(beside, 26, 2);

  base->bloomEnabled = true;
  base->bloom.threshold = 0.5f;
  base->bloom.intensity = 2;
  tw.Step();
  gpu::Image glowing = Frame();
  EXPECT_GT(glowing.At(26, 32).g, beside + 30);  // white glow spills past the sprite's edge
  EXPECT_GT(glowing.At(44, 32).r, 250);          // the overlay's red sprite is still there ...
  EXPECT_LT(glowing.At(44, 32).b, 10);
  EXPECT_GT(glowing.At(48, 32).r, glowing.At(48, 32).g + 30);  // ... and glows red
  EXPECT_TRUE(PixelNear(glowing, 2, 60, {26, 26, 26, 255}));   // the dim background does not glow
}

// The window-sized picture a glowing camera draws into, and the glow's smaller targets, go
// once no camera has glowed for a while (the glowing game is gone), and glowing again makes
// them again.
TEST_F(CameraTargets, TheGlowsPictureGoesWhenNoCameraGlowsAndComesBackWithTheGlow) {
  Camera* base = AddCamera(4, Color{0.1f, 0.1f, 0.1f, 1});
  AddSprite("Bright", SolidSprite(Color::White(), 1), {-1.5f, 0, 0});
  // The GL device is shared by the tests of this binary: what an earlier test left for the
  // device to let go of when idle (a mask's stand-in) goes first, so the count is this test's.
  tw.Step(RenderSystem::kPostIdleFrames + 2);
  const std::size_t texturesWithoutGlow = gpu::Texture::LiveCount();
  base->bloomEnabled = true;
  base->bloom.threshold = 0.5f;
  base->bloom.intensity = 2;
  tw.Step();
  EXPECT_TRUE(render.HoldsPostTarget());
  int glow = Frame().At(26, 32).g;

  base->bloomEnabled = false;
  tw.Step(RenderSystem::kPostIdleFrames);
  EXPECT_TRUE(render.HoldsPostTarget()) << "kept while the glow may come back";
  tw.Step(2);
  EXPECT_FALSE(render.HoldsPostTarget());
  EXPECT_EQ(gpu::Texture::LiveCount(), texturesWithoutGlow) << "the glow's chain went too";
  EXPECT_NEAR(Frame().At(26, 32).g, 26, 2) << "no glow";

  base->bloomEnabled = true;
  tw.Step();
  EXPECT_TRUE(render.HoldsPostTarget());
  EXPECT_NEAR(Frame().At(26, 32).g, glow, 2);
}

// The picture a bloom camera's stack draws into has no depth or stencil until the stack
// needs them; a frame that masks is drawn again with them, so even the first one masks.
TEST_F(CameraTargets, ABloomCameraMasksSpritesFromItsFirstFrame) {
  Camera* camera = AddCamera(4);
  camera->bloomEnabled = true;
  camera->bloom.intensity = 0;  // the picture alone, to compare with the mask's edges
  SpriteRenderer* blue = AddSprite("Blue", SolidSprite(Color{0, 0, 1, 1}, 4), {0, 0, 0});
  blue->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  GameObject* maskObject = GameObject::Create("Mask");
  maskObject->transform().SetPosition({1.5f, 1.5f, 0});
  maskObject->AddComponent<SpriteMask>()->SetSprite(SolidSprite(Color::White()));
  render.autoPresent = false;  // the frame is read as the step drew it
  tw.Step();
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelNear(frame, 44, 44, {0, 0, 255, 255}));
  EXPECT_TRUE(PixelNear(frame, 22, 22, kBlack));
}

TEST_F(CameraTargets, ScreenshotIsTheWindowUprightAndOpaque) {
  AddCamera(4, Color{0, 0, 1, 0});  // a clear colour with no alpha still shows as blue
  AddSprite("Top", SolidSprite(Color{1, 0, 0, 1}, 1), {0, 2, 0})->transform().SetLocalScale({4, 4, 1});
  AddSprite("Bottom", SolidSprite(Color{0, 1, 0, 1}, 1), {0, -2, 0})->transform().SetLocalScale({4, 4, 1});
  tw.Step();
  std::string path = (std::filesystem::temp_directory_path() / "scene_render_screenshot.png").string();
  ASSERT_TRUE(render.Screenshot(path));
  std::optional<gpu::Image> png = gpu::LoadPngFile(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(png.has_value());
  ASSERT_EQ(png->width, kSize);
  EXPECT_TRUE(PixelNear(*png, 32, kSize - 1, kRed));  // the file's top row is the screen's top
  EXPECT_TRUE(PixelNear(*png, 32, 0, kGreen));
  EXPECT_TRUE(PixelNear(*png, 2, 2, {0, 0, 255, 255}));
}

}  // namespace
}  // namespace engine::scene_testing
