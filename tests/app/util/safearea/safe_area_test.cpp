/*
 * Checks the components that fit a UI panel to the part of the screen free of cut-outs. One group
 * rewrites the panel's anchors as fractions of the screen, and the directional one enlarges the
 * panel's size on one side instead. Each test sets the fake screen's size and insets first, then
 * adds a component and reads the rectangle back. Some tests also step frames and count log lines
 * to tell a real change from a frame in which nothing moved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/util/safearea/DirectionalSafeArea.h"
#include "app/util/safearea/ExtendedSafeArea.h"
#include "app/util/safearea/SafeHeightArea.h"
#include "app/util/safearea/SafeWidthArea.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Services.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

using namespace engine;
using Kavu::GameUtils::ExtendedSafeArea;

namespace {

// Builds a canvas with a scaler and one panel below it on a 1080 x 1920 screen. The test world is
// a member, so it exists before the constructor body creates the first object.
class SafeAreaTest : public ::testing::Test {
 public:
  SafeAreaTest() {
    screen().SetSize(1080, 1920);
    GameObject* canvasObject = GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<Canvas>();
    scaler = canvasObject->AddComponent<CanvasScaler>();
    panelObject = GameObject::Create("Panel", &canvasObject->transform(), true);
    panel = static_cast<RectTransform*>(&panelObject->transform());
    // All four anchors differ from 0 and 1, so an axis that a component leaves alone can be told
    // from one it has fitted.
    panel->SetAnchors({0.2f, 0.3f}, {0.6f, 0.7f});
    panel->SetSizeDelta({100, 50});
  }
  // The display is a global service, so its size and insets must not leak into the next test.
  ~SafeAreaTest() override { platform::Services::Reset(); }
  static platform::Screen& screen() { return platform::Services::Display(); }
  // Counts how often an area was applied to the panel, whatever rectangle was logged.
  int AppliedLines() { return tw.log().Count("New safe area applied to Panel"); }

  engine::testing::TestWorld tw;
  CanvasScaler* scaler;
  GameObject* panelObject;
  RectTransform* panel;
};

TEST_F(SafeAreaTest, WithoutCutOutsTheFittedAnchorsSpanTheScreen) {
  panelObject->AddComponent<SafeHeightArea>();
  // The height component rewrites only y; x keeps its 0.2 and 0.6 until the width component is
  // added below.
  EXPECT_EQ(panel->anchorMin(), Vec2(0.2f, 0));
  EXPECT_EQ(panel->anchorMax(), Vec2(0.6f, 1));
  panelObject->AddComponent<SafeWidthArea>();
  EXPECT_EQ(panel->anchorMin(), Vec2(0, 0));
  EXPECT_EQ(panel->anchorMax(), Vec2(1, 1));
  EXPECT_TRUE(tw.log().Contains(
      "New safe area applied to Panel: x=0, y=0, w=1080, h=1920 on full extents w=1080, h=1920"));
}

TEST_F(SafeAreaTest, ExtendedFitsOnlyTheDirectionsChosen) {
  // The insets come in the order left, right, top, bottom: 108 / 1080 cuts 0.1 off the left and
  // 192 / 1920 cuts 0.1 off the top.
  screen().SetSafeAreaInsets({108, 0, 192, 0});  // x 0.1 .. 1, y 0 .. 0.9
  struct Case {
    ExtendedSafeArea::SafeAreaType type;
    Vec2 min, max;
  };
  // Width must leave y at 0.3 to 0.7 and Height must leave x at 0.2 to 0.6, while FullScreen
  // replaces both.
  for (Case c : {Case{ExtendedSafeArea::FullScreen, {0.1f, 0}, {1, 0.9f}},
                 Case{ExtendedSafeArea::Width, {0.1f, 0.3f}, {1, 0.7f}},
                 Case{ExtendedSafeArea::Height, {0.2f, 0}, {0.6f, 0.9f}}}) {
    // The type is a scene setting: it is in place when the component is created.
    GameObject* go = tw.world().Instantiate(
        [&](Transform* parent) {
          GameObject* made = GameObject::Create("Panel", parent, true);
          static_cast<RectTransform&>(made->transform()).SetAnchors({0.2f, 0.3f}, {0.6f, 0.7f});
          made->AddComponent<ExtendedSafeArea>()->safeAreaType = c.type;
          return made;
        },
        panel->parent());
    auto* rt = static_cast<RectTransform*>(&go->transform());
    EXPECT_NEAR(rt->anchorMin().x, c.min.x, 1e-6f);
    EXPECT_NEAR(rt->anchorMin().y, c.min.y, 1e-6f);
    EXPECT_NEAR(rt->anchorMax().x, c.max.x, 1e-6f);
    EXPECT_NEAR(rt->anchorMax().y, c.max.y, 1e-6f);
  }
}

TEST_F(SafeAreaTest, ExtendedWithoutARectangleLogsAndDoesNothing) {
  // Created without the last argument that the other objects here pass as true, so this object has
  // no RectTransform to fit.
  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<ExtendedSafeArea>();
  tw.Step(3);
  // Three frames still give one message, so the complaint is not repeated each frame.
  EXPECT_EQ(tw.log().Count("RectTransform component is missing on Plain"), 1);
  EXPECT_FALSE(tw.log().Contains("New safe area applied"));
}

TEST_F(SafeAreaTest, ARotationReappliesOnTheNextFrameAndLogsOnce) {
  screen().SimulateNotch(100);
  panelObject->AddComponent<SafeHeightArea>();
  EXPECT_TRUE(tw.log().Contains(
      "New safe area applied to Panel: x=0, y=0, w=1080, h=1820 on full extents w=1080, h=1920"));
  // Five frames on an unchanged screen must add no second line.
  tw.Step(5);
  EXPECT_EQ(AppliedLines(), 1);
  // Size and insets both change before the next frame, so the rotation is seen as one change and
  // logged once.
  screen().SetSize(1920, 1080);
  screen().SetSafeAreaInsets({100, 0, 0, 0});
  tw.Step(5);
  EXPECT_EQ(AppliedLines(), 2);
  EXPECT_TRUE(tw.log().Contains(
      "New safe area applied to Panel: x=100, y=0, w=1820, h=1080 on full extents w=1920, h=1080"));
  // The notch had lowered this to 1820 / 1920; without a top inset it must return to 1.
  EXPECT_EQ(panel->anchorMax().y, 1);
}

TEST_F(SafeAreaTest, TheMarginListenerHearsEveryFrameEvenWithoutChange) {
  screen().SetSafeAreaInsets({0, 0, 0, 40});
  auto* area = panelObject->AddComponent<SafeHeightArea>();
  std::vector<float> margins;
  // The listener is attached after the component has already applied its area, so the four values
  // come from the four frames alone. The margin is given in screen pixels.
  area->OnBottomMarginChanged = [&](float m) { margins.push_back(m); };
  tw.Step(4);
  EXPECT_EQ(margins, (std::vector<float>{40, 40, 40, 40}));
  EXPECT_EQ(AppliedLines(), 1);
  EXPECT_NEAR(panel->anchorMin().y, 40.0f / 1920.0f, 1e-6f);
}

// One side together with the growth expected for it, in canvas units.
struct DirectionalCase {
  DirectionalSafeArea::DirectionType type;
  Vec2 grown;  // size added at 1080 x 1920
};

// Runs each test below once for every side listed at the end.
class DirectionalSafeAreaTest : public SafeAreaTest, public ::testing::WithParamInterface<DirectionalCase> {
 protected:
  // The panel as a scene makes it: the side is set before the component is created.
  void Add() {
    // Fetched first because panel is pointed at the new object further down.
    Transform* canvas = panel->parent();
    panelObject = tw.world().Instantiate(
        [&](Transform* parent) {
          GameObject* made = GameObject::Create("Bar", parent, true);
          static_cast<RectTransform&>(made->transform()).SetSizeDelta({100, 50});
          made->AddComponent<DirectionalSafeArea>()->type = GetParam().type;
          return made;
        },
        canvas);
    panel = static_cast<RectTransform*>(&panelObject->transform());
  }
};

// A full-screen safe area leaves no inset on any side, so the size must stay exactly as the scene
// set it.
TEST_P(DirectionalSafeAreaTest, AddsNothingWithoutCutOuts) {
  Add();
  tw.Step();
  EXPECT_EQ(panel->sizeDelta(), Vec2(100, 50));
}

TEST_P(DirectionalSafeAreaTest, GrowsByTheInsetInCanvasUnits) {
  // Safe area x 10, y 40, w 1050, h 1850.
  screen().SetSafeAreaInsets({10, 20, 30, 40});
  Add();
  // At this size one pixel is one canvas unit. Right, for example, grows by 1080 - 10 - 1050 = 20,
  // and Bottom by 1920 - 40 - 1850 = 30.
  EXPECT_EQ(panel->sizeDelta(), Vec2(100, 50) + GetParam().grown);
}

TEST_P(DirectionalSafeAreaTest, ConvertsThroughTheScalersMatch) {
  screen().SetSize(540, 960);
  screen().SetSafeAreaInsets({5, 10, 15, 20});  // half of the insets above
  // Width and height are both halved, so mixing the two ratios still gives 0.5. An inset of 20
  // pixels becomes 20 / 0.5 = 40 units, hence the same expected growth as at full size.
  scaler->matchWidthOrHeight = 0.5f;             // 0.5 pixels per unit either way
  Add();
  EXPECT_EQ(panel->sizeDelta(), Vec2(100, 50) + GetParam().grown);
}

// Top grows by the safe area's y and Bottom by what lies above it, as the panels were made for.
INSTANTIATE_TEST_SUITE_P(Sides, DirectionalSafeAreaTest,
                         ::testing::Values(DirectionalCase{DirectionalSafeArea::Top, {0, 40}},
                                           DirectionalCase{DirectionalSafeArea::Bottom, {0, 30}},
                                           DirectionalCase{DirectionalSafeArea::Left, {10, 0}},
                                           DirectionalCase{DirectionalSafeArea::Right, {20, 0}}));

}  // namespace
