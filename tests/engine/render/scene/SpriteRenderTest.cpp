// Sprites on the GPU: tint and placement, sorting, mirroring, masks; slicing on the null device.
#include "../RenderTestSupport.h"
#include "SceneTestSupport.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteMask.h"

namespace engine::scene_testing {
namespace {

using gpu::testing::PixelNear;
constexpr gpu::Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255},
    kGreen{0, 255, 0, 255};

class SpriteDrawing : public GlSceneTest {};

TEST_F(SpriteDrawing, TintedSpriteCoversItsWorldRectangleOnly) {
  AddCamera(4);
  // White, tinted half-red: one world unit is 8 px, so (1, 1) .. (2, 2) is pixels 40..47.
  AddSprite("Dot", SolidSprite(Color::White()), {1.5f, 1.5f, 0}, Color{1, 0, 0, 1});
  tw.Step();
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelNear(frame, 40, 40, kRed));
  EXPECT_TRUE(PixelNear(frame, 47, 47, kRed));
  EXPECT_TRUE(PixelNear(frame, 39, 43, kBlack));
  EXPECT_TRUE(PixelNear(frame, 43, 48, kBlack));
  EXPECT_TRUE(PixelNear(frame, 32, 32, kBlack));
}

struct SortCase {
  const char* name;
  std::string redLayer;
  int redOrder;
  float redZ;
  std::string blueLayer;
  int blueOrder;
  float blueZ;
  gpu::Pixel seen;
};

class SpriteSorting : public GlSceneTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSorting, LayerThenOrderThenDistanceDecideWhatIsOnTop) {
  const SortCase& c = GetParam();
  AddCamera(4);
  SpriteRenderer* red = AddSprite("Red", SolidSprite(Color{1, 0, 0, 1}, 2), {0, 0, c.redZ});
  SpriteRenderer* blue = AddSprite("Blue", SolidSprite(Color{0, 0, 1, 1}, 2), {0, 0, c.blueZ});
  red->SetSortingLayerName(c.redLayer);
  red->SetSortingOrder(c.redOrder);
  blue->SetSortingLayerName(c.blueLayer);
  blue->SetSortingOrder(c.blueOrder);
  tw.Step();
  EXPECT_TRUE(PixelNear(Frame(), 32, 32, c.seen));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSorting,
    ::testing::Values(SortCase{"HigherOrderOnTop", "Default", 1, 0, "Default", 0, 0, kRed},
                      SortCase{"LaterLayerBeatsOrder", "Default", 50, 0, "SortTestFront", -5, 0, kBlue},
                      SortCase{"NearerOnTopAtEqualOrder", "Default", 0, -1, "Default", 0, 2, kRed},
                      SortCase{"OrderBeatsDistance", "Default", 0, -1, "Default", 1, 2, kBlue}),
    [](const ::testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST_F(SpriteDrawing, FlipXMirrorsAboutThePivot) {
  AddCamera(4);
  gpu::Image halves(2, 1);
  halves.Set(0, 0, kRed);
  halves.Set(1, 0, kGreen);
  auto texture = device().CreateTexture(halves, {gpu::TextureFilter::Point, gpu::TextureWrap::Clamp});
  // Two units wide around its centre, 1 unit high: pixels 24..39 across.
  SpriteRenderer* r = AddSprite("Halves", Sprite::Create(texture, {}, {0.5f, 0.5f}, 1), {0, 0, 0});
  tw.Step();
  EXPECT_TRUE(PixelNear(Frame(), 26, 32, kRed));
  EXPECT_TRUE(PixelNear(Frame(), 37, 32, kGreen));
  r->SetFlipX(true);
  tw.Step();
  EXPECT_TRUE(PixelNear(Frame(), 26, 32, kGreen));
  EXPECT_TRUE(PixelNear(Frame(), 37, 32, kRed));
}

struct MaskCase {
  const char* name;
  SpriteMaskInteraction interaction;
  gpu::Pixel underMask, elsewhere;
};

class SpriteMasking : public GlSceneTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(SpriteMasking, MaskDecidesWhereAMaskedSpriteShows) {
  AddCamera(4);
  // A blue square of 4 units over the middle; the mask, one unit, sits at (1.5, 1.5).
  SpriteRenderer* blue = AddSprite("Blue", SolidSprite(Color{0, 0, 1, 1}, 4), {0, 0, 0});
  blue->SetMaskInteraction(GetParam().interaction);
  GameObject* maskObject = GameObject::Create("Mask");
  maskObject->transform().SetPosition({1.5f, 1.5f, 0});
  maskObject->AddComponent<SpriteMask>()->SetSprite(SolidSprite(Color::White()));
  tw.Step();
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelNear(frame, 44, 44, GetParam().underMask));
  EXPECT_TRUE(PixelNear(frame, 22, 22, GetParam().elsewhere));
  EXPECT_TRUE(PixelNear(frame, 2, 2, kBlack));  // outside the sprite: background
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, SpriteMasking,
    ::testing::Values(MaskCase{"None", SpriteMaskInteraction::None, kBlue, kBlue},
                      MaskCase{"Inside", SpriteMaskInteraction::VisibleInsideMask, kBlue, kBlack},
                      MaskCase{"Outside", SpriteMaskInteraction::VisibleOutsideMask, kBlack, kBlue}),
    [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

struct RangeCase {
  const char* name;
  int frontOrder;
  gpu::Pixel underMask;
};

class SpriteMaskRange : public GlSceneTest, public ::testing::WithParamInterface<RangeCase> {};

// Two masked sprites over the mask, orders 0 (blue) and 10 (red): a range up to order 5
// shows only the blue one there; a range up to 20 lets the red one show over it.
TEST_P(SpriteMaskRange, CustomRangeMaskWorksOnlyOnSpritesInItsRange) {
  AddCamera(4);
  SpriteRenderer* low = AddSprite("Low", SolidSprite(Color{0, 0, 1, 1}, 4), {0, 0, 0});
  SpriteRenderer* high = AddSprite("High", SolidSprite(Color{1, 0, 0, 1}, 1), {1.5f, 1.5f, 0});
  low->SetSortingOrder(0);
  high->SetSortingOrder(10);
  for (SpriteRenderer* r : {low, high}) r->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
  mask->SetSprite(SolidSprite(Color::White(), 1));
  mask->transform().SetPosition({1.5f, 1.5f, 0});
  mask->SetCustomRangeActive(true);
  mask->SetBackRange(0, -1);
  mask->SetFrontRange(0, GetParam().frontOrder);
  tw.Step();
  gpu::Image frame = Frame();
  EXPECT_TRUE(PixelNear(frame, 44, 44, GetParam().underMask));
  EXPECT_TRUE(PixelNear(frame, 30, 30, kBlack));  // the blue sprite away from the mask
}

INSTANTIATE_TEST_SUITE_P(Ranges, SpriteMaskRange,
                         ::testing::Values(RangeCase{"UpToOrder5", 5, kBlue},
                                           RangeCase{"UpToOrder20", 20, kRed}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                           return std::string(info.param.name);
                         });

class SpriteSlicing : public NullSceneTest {};

TEST_F(SpriteSlicing, SlicedSpriteKeepsItsBordersAndStretchesTheRest) {
  // 30 px square at 10 px a unit with 10 px borders, drawn 6 x 3 units.
  auto sprite = SolidSprite(Color::White(), 3, 30);
  sprite->border = {10, 10, 10, 10};
  std::vector<SlicePiece> pieces = NineSlice(*sprite, {6, 3});
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].local, (Rect{-3, -1.5f, 1, 1}));  // bottom-left corner keeps 1 x 1 unit
  EXPECT_EQ(pieces[4].local, (Rect{-2, -0.5f, 4, 1}));  // the middle stretches
  EXPECT_NEAR(pieces[4].uv.x, 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(pieces[4].uv.width, 1.0f / 3.0f, 1e-6f);
  // Narrower than its borders: the corners shrink in proportion, the middle column goes.
  std::vector<SlicePiece> narrow = NineSlice(*sprite, {1, 3});
  ASSERT_EQ(narrow.size(), 6u);
  EXPECT_NEAR(narrow[0].local.width, 0.5f, 1e-6f);

  AddCamera(7.68f);
  SpriteRenderer* r = AddSprite("Panel", sprite, {0, 0, 0});
  r->SetDrawMode(SpriteDrawMode::Sliced);
  r->SetSize({6, 3});
  tw.Step();
  ASSERT_EQ(null().LastFrameDraws().size(), 1u);  // nine quads, one batch
  EXPECT_EQ(null().LastFrameDraws()[0].vertices.size(), 36u);
  Bounds b = r->bounds();
  EXPECT_EQ(b.size(), (Vec3{6, 3, 0}));
}

}  // namespace
}  // namespace engine::scene_testing
