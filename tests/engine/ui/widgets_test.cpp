// Toggles and their groups, scroll views and sliders, worked by fingers.
#include "UiTestKit.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::uitest {
namespace {

// Three toggles in one group, T0 on and the others off. One log takes the callbacks of all three,
// so a test can check the order between toggles as well as which of them fired.
class ToggleGroupTest : public UiTest {
 protected:
  ToggleGroupTest() {
    Canvas* canvas = MakeCanvas();
    group = canvas->gameObject().AddComponent<ToggleGroup>();
    static const char* const kNames[] = {"T0", "T1", "T2"};
    for (int i = 0; i < 3; ++i) {
      Image* img = MakeImage(kNames[i], canvas->transform(), Pos(i), {200, 200});
      Toggle* t = img->gameObject().AddComponent<Toggle>();
      // The starting state is set silently and before the listener is attached, so it leaves no
      // entry in the log.
      t->SetIsOnWithoutNotify(i == 0);
      t->SetGroup(group);
      t->onValueChanged.Add([this, i](bool on) { log.push_back(std::string(kNames[i]) + (on ? " on" : " off")); });
      toggles.push_back(t);
    }
    tw.Step();
  }
  // Centres at x = -300, 0 and 300. The toggles are 200 wide, which leaves gaps of 100, so a tap
  // on one centre cannot touch a neighbour.
  static Vec2 Pos(int i) { return {-300.0f + 300.0f * static_cast<float>(i), 0}; }
  void TapToggle(int i) { input.Tap(Screen(Pos(i))); }
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (Toggle* t : toggles) s.push_back(t->isOn());
    return s;
  }
  ToggleGroup* group;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

// The log must hold exactly these two entries in this order: by the time a listener hears "T2 on",
// T0 has already reported that it is off.
TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOtherOffFirst) {
  TapToggle(2);
  EXPECT_EQ(log, (std::vector<std::string>{"T0 off", "T2 on"}));
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

// The same tap is made twice on the toggle that is on. The group refuses the first, since that
// would leave nothing on; with allowSwitchOff set, the second goes through and all three end up
// off.
TEST_F(ToggleGroupTest, TheLastOneOnStaysOnUnlessSwitchingOffIsAllowed) {
  TapToggle(0);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  group->allowSwitchOff = true;
  TapToggle(0);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(log.back(), "T0 off");
}

TEST_F(ToggleGroupTest, TheTickFadesWithTheValue) {
  Image* tick = MakeImage("Tick", toggles[1]->transform(), {}, {50, 50});
  toggles[1]->SetGraphic(tick);
  EXPECT_EQ(tick->tintColor().a, 0);  // off: hidden at once
  TapToggle(1);
  // The fade has to be over within 0.2 seconds and land exactly on 1, as the check below allows no
  // tolerance.
  tw.StepSeconds(0.2f);
  EXPECT_EQ(tick->tintColor().a, 1);
}

// A 600 x 600 view over a column of content whose top starts at the view's top.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    Canvas* canvas = MakeCanvas();
    Image* view = MakeImage("View", canvas->transform(), {0, 0}, {600, 600});
    view->gameObject().AddComponent<RectMask2D>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    content = MakeRect("Content", view->transform(), {}, {600, 1800});
    // Anchored and pivoted at the top centre, the content's y is the distance scrolled: 0 shows
    // the top, 1800 - 600 = 1200 shows the bottom, and a negative y means pulled down past the
    // top. The position is set last because anchors and pivot decide what it is measured from.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->onValueChanged.Add([this](Vec2 p) { changes.push_back(p.y); });
    tw.Step();
  }
  float y() const { return content->anchoredPosition().y; }
  ScrollRect* scroll;
  RectTransform* content;
  std::vector<float> changes;
};

// Travel counts from where the drag begins, not from the press: 100 - (-150) = 250, where the
// press point would give 300. The reported position is then about 1 - 250 / 1200 = 0.79, hence the
// bounds of 0 and 1.
TEST_F(ScrollTest, ContentFollowsTheFingerOnceTheDragBegins) {
  input.Down(Screen({0, -200}));
  input.Move(Screen({0, -150}));  // the drag begins here
  input.Move(Screen({0, 100}));
  EXPECT_FLOAT_EQ(y(), 250);
  EXPECT_FALSE(changes.empty());
  EXPECT_GT(changes.back(), 0);
  EXPECT_LT(changes.back(), 1);
}

// One row for each movement type. Both bounds are inclusive, so equal ones pin the content to a
// single place.
struct EdgeCase {
  ScrollRect::MovementType type;
  float duringLow, duringHigh;  // where the content may be while pulled 300 past the top
  float after;                   // where it is a second after letting go
};

class ScrollEdgeTest : public ScrollTest, public ::testing::WithParamInterface<EdgeCase> {};

// After the drag begins at 150 the finger goes down to -150, a pull of -300 from a content already
// at its top. Unrestricted follows it fully, Clamped does not move, and Elastic gives way only in
// part, then springs back to 0 within the second after release.
TEST_P(ScrollEdgeTest, PullingPastTheTop) {
  scroll->movementType = GetParam().type;
  scroll->inertia = false;  // only the edge decides where it ends up
  input.Down(Screen({0, 200}));
  input.Move(Screen({0, 150}));
  input.Move(Screen({0, -150}));
  float during = y();
  EXPECT_GE(during, GetParam().duringLow);
  EXPECT_LE(during, GetParam().duringHigh);
  input.Up();
  tw.StepSeconds(1);
  EXPECT_NEAR(y(), GetParam().after, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(MovementTypes, ScrollEdgeTest,
                         ::testing::Values(EdgeCase{ScrollRect::MovementType::Elastic, -200, -50, 0},
                                           EdgeCase{ScrollRect::MovementType::Clamped, 0, 0, 0},
                                           EdgeCase{ScrollRect::MovementType::Unrestricted, -300, -300, -300}));

TEST_F(ScrollTest, ASwipeCoastsOnAndSlowsDown) {
  // A range of 20000 - 600 = 19400 keeps the edge out of the test. Even from 5000 pixels a second,
  // a speed that falls to 0.135 of itself each second coasts only about 2500 further.
  content->SetSizeDelta({600, 20000});
  tw.Step();
  input.Swipe(Screen({0, -250}), Screen({0, 250}), 0.1f);
  float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 1500);  // the finger moved at 5000 pixels a second
  float before = y();
  tw.Step();
  float step1 = y() - before;
  EXPECT_GT(step1, 0);
  tw.StepSeconds(1);
  // A second of coasting leaves 13.5% of the speed. The 10% tolerance also has to take in the
  // single step made before that second.
  EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.135f * 0.1f);
  float later = y();
  tw.Step();
  EXPECT_LT(y() - later, step1);
  tw.StepSeconds(5);
  // Exactly 0 means the scroll view must cut off a small speed: decay alone would still leave
  // about 0.03 of 5000 pixels a second after six seconds.
  EXPECT_EQ(scroll->velocity().y, 0);
}

// The position is read back with no step in between, so the setter has to move the content at
// once. For example 0.25 puts it at 0.75 * 1200 = 900.
TEST_F(ScrollTest, NormalizedPositionRoundTrips) {
  for (float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
    scroll->SetVerticalNormalizedPosition(v);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), v, 1e-4f);
    EXPECT_NEAR(y(), (1 - v) * 1200, 1e-2f);  // 1: the top shows, 0: the bottom shows
  }
}

// A 500 wide slider: its fill and handle areas stretch over it.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    Canvas* canvas = MakeCanvas();
    Image* bg = MakeImage("Slider", canvas->transform(), {0, 0}, {500, 40});
    slider = bg->gameObject().AddComponent<Slider>();
    RectTransform* fillArea = MakeRect("Fill Area", bg->transform(), {}, {});
    fillArea->Stretch();
    fill = MakeRect("Fill", *fillArea, {}, {});
    fill->Stretch();
    RectTransform* handleArea = MakeRect("Handle Slide Area", bg->transform(), {}, {});
    handleArea->Stretch();
    handle = MakeImage("Handle", *handleArea, {}, {40, 40})->rectTransform();
    // The handle is 40 wide and so reaches 20 to each side of its centre, which is what lets a
    // press 10 off centre still grab it.
    handle->SetSizeDelta({40, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // Attached after the fill and handle are wired up, so values holds nothing from that wiring.
    slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    tw.Step();
  }
  // The slider is centred on 0, so 0.25 lies at x = -125. Fractions outside 0 to 1 give points off
  // its ends: 1.3 is x = 400, 150 past the right end.
  static Vec2 At(float fraction) { return Screen({-250 + 500 * fraction, 0}); }
  Slider* slider;
  RectTransform *fill, *handle;
  std::vector<float> values;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
  input.Down(At(0.25f));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  input.Move(At(0.75f));
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
  input.Move(At(1.3f));  // past the end
  input.Up();
  EXPECT_EQ(slider->value(), 1);
  EXPECT_EQ(fill->anchorMax().x, 1);
  // One callback for the press and one for each move, the last clamped to 1; lifting the finger
  // adds none. The count is taken before SetValue below can add to it.
  EXPECT_EQ(values.size(), 3u);
  slider->SetValue(0.75f);
  EXPECT_NEAR(handle->anchorMin().x, 0.75f, 1e-6f);
  EXPECT_NEAR(fill->anchorMax().x, 0.75f, 1e-6f);
}

// 0.26 of 10 is 2.6, which must round to 3; cutting off the fraction would give 2.
TEST_F(SliderTest, WholeNumbersRound) {
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  input.Tap(At(0.26f));
  EXPECT_EQ(slider->value(), 3);
}

// The press keeps its offset of 10 from the handle's centre, so the value does not jump to 0.52.
// The finger then travels 50 of the 500 width, adding 0.1; without the offset the result would be
// 0.62.
TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
  slider->SetValueWithoutNotify(0.5f);
  tw.Step();
  input.Down(At(0.5f) + Vec2{10, 0});  // on the handle, right of its centre
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
  input.Move(At(0.5f) + Vec2{60, 0});
  input.Up();
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

// Queued wheel events take effect in the next step. The second would carry the content to 5100,
// but Clamped stops it at 1800 - 600 = 1200.
TEST_F(ScrollTest, AWheelScrollsTheContent) {
  eventSystem->QueueScroll(Screen({}), {0, -100});  // wheels count down as positive
  tw.Step();
  EXPECT_FLOAT_EQ(y(), 100);
  scroll->movementType = ScrollRect::MovementType::Clamped;
  eventSystem->QueueScroll(Screen({}), {0, -5000});
  tw.Step();
  EXPECT_FLOAT_EQ(y(), 1200);  // the bottom of the content at the bottom of the view
}

}  // namespace
}  // namespace engine::uitest
