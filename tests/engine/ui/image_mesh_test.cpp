// The quads an image makes from its sprite: native size, kept aspect, nine slices.
#include "UiTestKit.h"
#include "engine/render/Sprite.h"

namespace engine::uitest {
namespace {

std::shared_ptr<Sprite> MakeSprite(Vec2 pixels, Vec4 border = {}) {
  auto s = std::make_shared<Sprite>();
  s->rect = {0, 0, pixels.x, pixels.y};
  s->border = border;
  return s;
}

Rect Bounds(const UIQuad& q) {
  return {q.corners[0].x, q.corners[0].y, q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y};
}

TEST_F(UiTest, NativeSizeIsOneUnitPerSpritePixelAtTheEnginesDensity) {
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Picture", canvas->transform(), {}, {10, 10});
  img->SetSprite(MakeSprite({250, 125}));
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->size(), Vec2(250, 125));
  img->sprite()->pixelsPerUnit = 250;  // a sprite made twice as dense shows at half the size
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->size(), Vec2(125, 62.5f));
}

TEST_F(UiTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Picture", canvas->transform(), {}, {200, 200});
  img->SetSprite(MakeSprite({100, 50}));
  img->SetPreserveAspect(true);
  UIMesh mesh;
  img->BuildMesh(mesh, {});
  ASSERT_EQ(mesh.quads.size(), 1u);
  EXPECT_EQ(Bounds(mesh.quads[0]), (Rect{-100, -50, 200, 100}));
}

TEST_F(UiTest, SlicedImagesKeepTheirBorders) {
  Canvas* canvas = MakeCanvas();
  Image* img = MakeImage("Panel", canvas->transform(), {}, {200, 100});
  img->SetSprite(MakeSprite({30, 30}, {10, 10, 10, 10}));
  img->SetType(Image::Type::Sliced);
  UIMesh mesh;
  img->BuildMesh(mesh, {});
  ASSERT_EQ(mesh.quads.size(), 9u);
  EXPECT_EQ(Bounds(mesh.quads[0]), (Rect{-100, -50, 10, 10}));  // a corner keeps its size
  EXPECT_EQ(Bounds(mesh.quads[4]), (Rect{-90, -40, 180, 80}));  // the middle stretches
  img->SetFillCenter(false);
  mesh.Clear();
  img->BuildMesh(mesh, {});
  EXPECT_EQ(mesh.quads.size(), 8u);
  // Too small for its borders: they shrink in proportion.
  img->rectTransform()->SetSizeDelta({10, 100});
  mesh.Clear();
  img->BuildMesh(mesh, {});
  EXPECT_EQ(Bounds(mesh.quads[0]).width, 5);
}

}  // namespace
}  // namespace engine::uitest
