// What a canvas puts on the screen: colours at the right pixels, hierarchy order, canvas
// group fades, rect and image masks, and a canvas drawn through a camera.
#include "DrawTestKit.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace engine::uitest {
namespace {

// Each test builds a scene with PixelCanvas and PixelImage, renders it with Frame and reads single
// pixels back with PixelIs. Pixel coordinates start at the bottom left of a 64 x 64 window, with y
// counting upwards. A frame is a snapshot, so a test that changes the scene afterwards calls Frame
// again before it looks. The fill tests run one body over a table whose rows list pixels that must
// be red and pixels that must stay black.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1};

// The rectangle {16, 8, 32, 24} covers x 16 to 47 and y 8 to 31. The probes take its first and
// last pixel and the nearest pixel beyond each of the four edges, so an error of one pixel fails.
TEST_F(DrawTest, AnImageFillsItsRectangleInItsColour) {
  Canvas* canvas = PixelCanvas();
  PixelImage("Red", canvas->transform(), {16, 8, 32, 24}, kRed);
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 16, 8, kRed));
  EXPECT_TRUE(PixelIs(frame, 47, 31, kRed));
  EXPECT_TRUE(PixelIs(frame, 15, 8, kBlack));
  EXPECT_TRUE(PixelIs(frame, 48, 20, kBlack));
  EXPECT_TRUE(PixelIs(frame, 20, 32, kBlack));
  EXPECT_TRUE(PixelIs(frame, 20, 7, kBlack));
}

TEST_F(DrawTest, LaterSiblingsAreDrawnOnTop) {
  Canvas* canvas = PixelCanvas();
  PixelImage("Red", canvas->transform(), {0, 0, 40, 40}, kRed);
  PixelImage("Green", canvas->transform(), {20, 20, 40, 40}, kGreen);
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 10, 10, kRed));
  // This pixel lies in both images, which overlap from 20 to 39 on each axis, so only the drawing
  // order decides its colour.
  EXPECT_TRUE(PixelIs(frame, 30, 30, kGreen));
}

TEST_F(DrawTest, CanvasGroupAlphaAndTheTintMultiplyTheColour) {
  Canvas* canvas = PixelCanvas();
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {}, {64, 64});
  panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  // A child of the panel, because the group's alpha reaches it through the hierarchy. Over black,
  // blue at alpha 0.5 leaves 0.5; the tint's own 0.5 then brings it to 0.5 x 0.5 = 0.25.
  Image* img = PixelImage("Blue", *panel, {0, 0, 64, 64}, {0, 0, 1, 1});
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 32, 32, {0, 0, 0.5f, 1}));
  img->SetTintColor({1, 1, 1, 0.5f});
  frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 32, 32, {0, 0, 0.25f, 1}));
}

TEST_F(DrawTest, RectMaskClipsChildrenToItsRectangle) {
  Canvas* canvas = PixelCanvas();
  RectTransform* mask = MakeRect("Mask", canvas->transform(), {}, {});
  // With anchors and pivot at the bottom-left corner, size and position are plain window pixels:
  // 20 from 22 on puts the mask over 22 to 41 on both axes.
  mask->SetAnchors({0, 0}, {0, 0});
  mask->SetPivot({0, 0});
  mask->SetSizeDelta({20, 20});
  mask->SetAnchoredPosition({22, 22});
  mask->gameObject().AddComponent<RectMask2D>();
  PixelImage("Red", *mask, {-22, -22, 64, 64}, kRed);  // the whole window
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 22, 22, kRed));
  EXPECT_TRUE(PixelIs(frame, 41, 41, kRed));
  EXPECT_TRUE(PixelIs(frame, 21, 30, kBlack));
  EXPECT_TRUE(PixelIs(frame, 42, 30, kBlack));
  EXPECT_TRUE(PixelIs(frame, 5, 60, kBlack));
}

TEST_F(DrawTest, ImageMaskClipsChildrenToItsOpaquePixels) {
  Canvas* canvas = PixelCanvas();
  // Left half opaque, right half clear.
  std::uint8_t texels[8] = {255, 255, 255, 255, 255, 255, 255, 0};
  // Point filtering keeps the step between the two texels sharp. Stretched over 64 pixels, the
  // opaque one covers x 0 to 31 and the clear one 32 to 63.
  auto texture = render->device()->CreateTexture(2, 1, texels, {gpu::TextureFilter::Point, gpu::TextureWrap::Clamp});
  Image* shape = PixelImage("Shape", canvas->transform(), {0, 0, 64, 64}, Color::White());
  shape->SetSprite(Sprite::Create(texture));
  shape->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
  PixelImage("Red", shape->transform(), {0, 0, 64, 64}, kRed);
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelIs(frame, 10, 32, kRed));
  EXPECT_TRUE(PixelIs(frame, 50, 32, kBlack));
  // What comes after the masked branch is no longer clipped.
  PixelImage("After", canvas->transform(), {40, 0, 24, 10}, kGreen);
  frame = Frame();
  // The new image covers x 40 to 63 and y 0 to 9, inside the half that the mask clips, so green
  // here shows that clipping ended with the mask's children.
  EXPECT_TRUE(PixelIs(frame, 50, 5, kGreen));
  EXPECT_TRUE(PixelIs(frame, 50, 32, kBlack));
}

TEST_F(DrawTest, ACameraCanvasFillsItsCamerasViewInThatCamerasPass) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->transform().SetPosition({3, 2, -10});
  Camera* cam = camObject->AddComponent<Camera>();
  cam->backgroundColor = kBlack;
  Canvas* canvas = PixelCanvas();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  canvas->SetPlaneDistance(5);
  PixelImage("Red", canvas->transform(), {16, 8, 32, 24}, kRed);
  gpu::Image frame = Frame();
  // The same rectangle as in the first test, but probed a pixel further in and out, which leaves
  // room for rounding on the way through the camera.
  EXPECT_TRUE(PixelIs(frame, 17, 9, kRed));
  EXPECT_TRUE(PixelIs(frame, 46, 30, kRed));
  EXPECT_TRUE(PixelIs(frame, 14, 9, kBlack));
  EXPECT_TRUE(PixelIs(frame, 46, 33, kBlack));
  // The canvas lives in the camera's world: its plane is 5 units in front of the camera.
  EXPECT_NEAR(canvas->transform().position().z, -5, 1e-4f);
  // Corner 2 is the top right. The camera sits at y 2 and orthographicSize is half the height of
  // its view, so the canvas reaches exactly the top of that view.
  EXPECT_NEAR(canvas->rectTransform()->GetWorldCorners()[2].y, 2 + cam->orthographicSize, 1e-3f);
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

struct FillCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  Image::FillMethod method;
  // A plain int because its meaning depends on the method: Left, Top and Radial360Top are passed
  // here.
  int origin;
  float amount;
  std::vector<std::pair<int, int>> red, black;  // pixels of the 64 x 64 window
};

class ImageFillDrawTest : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillDrawTest, AFilledImageShowsItsShare) {
  Canvas* canvas = PixelCanvas();
  Image* img = PixelImage("Fill", canvas->transform(), {0, 0, 64, 64}, kRed);
  img->SetType(Image::Type::Filled);
  img->SetFillMethod(GetParam().method);
  img->SetFillOrigin(GetParam().origin);
  img->SetFillAmount(GetParam().amount);
  gpu::Image frame = Frame();
  for (auto [x, y] : GetParam().red) EXPECT_TRUE(PixelIs(frame, x, y, kRed));
  for (auto [x, y] : GetParam().black) EXPECT_TRUE(PixelIs(frame, x, y, kBlack));
}

// The probes sit close to the expected edges: half from the left ends at x 32, with 34 just past
// it, and a quarter from the top starts at y 48, between 46 and 50.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFillDrawTest,
    ::testing::Values(FillCase{"HalfFromTheLeft", Image::FillMethod::Horizontal, Image::Left, 0.5f,
                               {{5, 32}, {30, 60}}, {{34, 32}, {60, 5}}},
                      FillCase{"QuarterFromTheTop", Image::FillMethod::Vertical, Image::Top, 0.25f,
                               {{32, 60}, {5, 50}}, {{32, 46}, {32, 5}}},
                      // A clockwise quarter turn from the top: the top-right quadrant.
                      FillCase{"RadialQuarter", Image::FillMethod::Radial360, Image::Radial360Top, 0.25f,
                               {{48, 48}, {34, 60}, {60, 34}}, {{16, 48}, {48, 16}, {16, 16}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::uitest
