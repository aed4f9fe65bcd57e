// Canvas units: the scaler fits the 1080 x 1920 reference to the screen, anchors follow
// the parent, layout groups and fitters arrange children.
#include "UiTestKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::uitest {
namespace {

// The canvas size is the screen divided by the scale. A 1080 x 2400 screen matched by height has
// scale 2400 / 1920 = 1.25, so the canvas is 864 x 1920 units.
struct ScalerCase {
  int screenW, screenH;
  float match;
  float scale;
  Vec2 canvasSize;
};

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, MapsTheReferenceOntoTheScreen) {
  const ScalerCase& c = GetParam();
  // Replaces the 1080 x 1920 set by the fixture's constructor, before the canvas is made.
  platform::Services::Display().SetSize(c.screenW, c.screenH);
  Canvas* canvas = MakeCanvas();
  canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
  // A corner piece, to see where canvas units land in pixels.
  RectTransform* corner = MakeRect("Corner", canvas->transform(), {}, {100, 100});
  // Anchors and pivot at (1, 1) pin the piece's own top right corner to that of the canvas.
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  // The scaler does its work during the step, so the scale and the corners are read only after it.
  tw.Step();

  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  Vec2 size = canvas->rectTransform()->size();
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f);
  auto corners = corner->GetWorldCorners();
  EXPECT_NEAR(corners[2].x, static_cast<float>(c.screenW), 0.05f);  // top right, in pixels
  EXPECT_NEAR(corners[2].y, static_cast<float>(c.screenH), 0.05f);
  // Corner 0 is the bottom left one, so this is the width in pixels: 100 units at scale 1.25 cover
  // 125.
  EXPECT_NEAR(corners[2].x - corners[0].x, 100 * c.scale, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScalerCase{1080, 1920, 0, 1, {1080, 1920}},
                                           ScalerCase{540, 960, 0, 0.5f, {1080, 1920}},
                                           ScalerCase{540, 960, 1, 0.5f, {1080, 1920}},
                                           // A taller phone: width-matched keeps 1080 units across...
                                           ScalerCase{1080, 2400, 0, 1, {1080, 2400}},
                                           // ...height-matched keeps 1920 units high.
                                           ScalerCase{1080, 2400, 1, 1.25f, {864, 1920}},
                                           // Half way blends the two scales logarithmically: sqrt(1 * 1.25).
                                           ScalerCase{1080, 2400, 0.5f, 1.1180340f, {965.9834f, 2146.6296f}}));

TEST_F(UiTest, ScreenChangeRefitsTheCanvasOnTheNextFrame) {
  Canvas* canvas = MakeCanvas();
  tw.Step();
  // The first step has already fitted the canvas to the old size, so the new scale can only come
  // from noticing the change.
  platform::Services::Display().SetSize(720, 1280);
  tw.Step();
  EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-4f);
  // The canvas is centred on the screen, and half of 720 is 360.
  EXPECT_NEAR(canvas->rectTransform()->position().x, 360, 1e-3f);
}

TEST_F(UiTest, StretchedChildrenFollowTheirParent) {
  Canvas* canvas = MakeCanvas();
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {400, 300});
  RectTransform* child = MakeRect("Child", *panel, {}, {});
  // The two arguments are offsets from the parent's lower left and upper right corners, the second
  // negative to point inwards. The width is 400 - 10 - 30 = 360 and the height 300 - 20 - 40 =
  // 240.
  child->Stretch({10, 20}, {-30, -40});
  EXPECT_EQ(child->size(), Vec2(360, 240));
  panel->SetSizeDelta({800, 600});
  // The size is derived from the parent when asked for, so it is right without a step; world
  // positions are not, as they need the canvas placed first.
  EXPECT_EQ(child->size(), Vec2(760, 540));
  tw.Step();  // the interface pass places the canvas over the screen
  auto corners = child->GetWorldCorners();  // panel centred on a 1080 x 1920 canvas at scale 1
  // The panel is now 800 wide, so its left edge is at 540 - 400 = 140 and the child starts at 150.
  EXPECT_NEAR(corners[0].x, 540 - 400 + 10, 1e-3f);
  EXPECT_NEAR(corners[0].y, 960 - 300 + 20, 1e-3f);
}

// Builds a 400 x 600 list with three items and all resizing of children switched off, so items
// keep their sizes until a test turns an option on. No step is taken here; each test decides when
// the layout runs.
class VerticalLayoutTest : public UiTest {
 protected:
  VerticalLayoutTest() {
    canvas = MakeCanvas();
    RectTransform* list = MakeRect("List", canvas->transform(), {0, 0}, {400, 600});
    group = list->gameObject().AddComponent<VerticalLayoutGroup>();
    // The third value is the space above the first item and the fourth the space below the last.
    group->SetPadding({10, 10, 20, 5});
    group->SetSpacing(15);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    for (Vec2 size : {Vec2{100, 50}, Vec2{120, 60}, Vec2{80, 40}})
      items.push_back(MakeRect("Item" + std::to_string(items.size()), *list, {}, size));
  }
  // Top-left corner of an item relative to the list's top-left corner (y down is negative).
  Vec2 TopLeft(RectTransform* item) const {
    // Corner 1 is the top left one. Taking the difference between the two removes the list's own
    // place on the screen.
    auto listCorners = static_cast<RectTransform&>(group->transform()).GetWorldCorners();
    auto c = item->GetWorldCorners();
    return Vec2{c[1].x - listCorners[1].x, c[1].y - listCorners[1].y};
  }
  Canvas* canvas;
  VerticalLayoutGroup* group;
  std::vector<RectTransform*> items;
};

TEST_F(VerticalLayoutTest, StacksChildrenInsideThePaddingWithSpacing) {
  tw.Step();
  EXPECT_EQ(TopLeft(items[0]), Vec2(10, -20));
  // Each item starts below the one before it plus the spacing: -20 - 50 - 15 = -85, then -85 - 60
  // - 15 = -160.
  EXPECT_EQ(TopLeft(items[1]), Vec2(10, -85));
  EXPECT_EQ(TopLeft(items[2]), Vec2(10, -160));
  EXPECT_EQ(items[1]->size(), Vec2(120, 60));  // sizes left alone
}

TEST_F(VerticalLayoutTest, ControlledChildrenTakeTheWidthAndAFitterTheTotalHeight) {
  group->SetChildControlWidth(true);
  group->SetChildForceExpandWidth(true);
  // A preferred width far below the list's, so that an item left at its preference would be
  // noticed.
  items[2]->gameObject().AddComponent<LayoutElement>()->SetPreferredWidth(50);
  group->gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  tw.Step();
  // The list's 400 less 10 of padding on either side.
  for (RectTransform* item : items) EXPECT_EQ(item->size().x, 380);  // force-expanded past preferred
  // The fitter shrinks the list from 600 to 205: top padding, three heights with two gaps, bottom
  // padding. The item heights count unchanged because height control is still off.
  EXPECT_EQ(static_cast<RectTransform&>(group->transform()).size().y, 20 + 50 + 15 + 60 + 15 + 40 + 5);
}

TEST_F(VerticalLayoutTest, ChildrenComingAndGoingAreLaidOutOnTheNextFrame) {
  tw.Step();
  items[0]->gameObject().SetActive(false);
  tw.Step();
  // An inactive item takes neither height nor spacing, so the second item moves up to the first
  // place.
  EXPECT_EQ(TopLeft(items[1]), Vec2(10, -20));
  // The position of (300, 300) is there to be overwritten by the group.
  RectTransform* late = MakeRect("Late", group->transform(), {300, 300}, {10, 10});
  tw.Step();
  // The new item comes last, below the two active ones: -20 - 60 - 15 - 40 - 15 = -150.
  EXPECT_EQ(TopLeft(late), Vec2(10, -20 - 60 - 15 - 40 - 15));
}

// Without a step, the third item must already be where the stacking test finds it after a frame.
TEST_F(VerticalLayoutTest, ForcedRebuildPlacesChildrenAtOnce) {
  auto& list = static_cast<RectTransform&>(group->transform());
  LayoutRebuilder::ForceRebuildLayoutImmediate(list);
  EXPECT_EQ(TopLeft(items[2]), Vec2(10, -160));
}

}  // namespace
}  // namespace engine::uitest
