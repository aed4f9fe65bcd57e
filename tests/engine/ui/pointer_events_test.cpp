// Taps, slides and drags through the event system: who gets clicked, who blocks, and the
// order in which handlers hear about it.
#include <SDL.h>

#include <functional>

#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::uitest {
namespace {

// Builds small canvases, plays touches into them and compares click counts or event logs with what
// is expected. Positions are canvas units from the centre, which Screen turns into screen points.
// The click table runs a single button through a setup and a gesture per row, while the recorders
// append to a log owned by the test, so one list shows the order of events across several objects.
// Other tests skip the gesture and ask RaycastAll directly. A scene is stepped once it is built
// and before the first touch or probe.
constexpr Vec2 kButtonAt{0, 200};
constexpr Vec2 kButtonSize{300, 200};

// One row of the click table: setup runs once the button exists and before the first step, gesture
// plays the touches, and clicks is the count expected at the end.
struct ClickCase {
  const char* name;
  // Changes the scene made by the fixture; may return a second button's click count to check.
  std::function<void(UiTest&, Canvas&, Button&)> setup;
  std::function<void(InputScript&)> gesture;
  int clicks;
};

class ButtonClickTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

// A named function with the signature of ClickCase::gesture, so rows can pass it where others
// write a lambda.
void Tap(InputScript& in) { in.Tap(UiTest::Screen(kButtonAt)); }

TEST_P(ButtonClickTest, ClicksOnlyWhenATapStartsAndEndsOnIt) {
  Canvas* canvas = MakeCanvas();
  int clicks = 0;
  // The button counts into the local variable through this pointer, so the same count covers
  // everything the gesture does.
  Button* button = MakeButton("Button", canvas->transform(), kButtonAt, kButtonSize, &clicks);
  GetParam().setup(*this, *canvas, *button);
  tw.Step();
  GetParam().gesture(input);
  tw.Step();
  EXPECT_EQ(clicks, GetParam().clicks);
}

// The button spans x -150 to 150 and y 100 to 300. A slide by {100, 50} therefore ends inside it
// at (100, 250) and still clicks, while one to (0, -400) ends outside and does not.
const ClickCase kClickCases[] = {
    {"Tap", [](UiTest&, Canvas&, Button&) {}, Tap, 1},
    {"PressThatSlidesOff", [](UiTest&, Canvas&, Button&) {},
     [](InputScript& in) { in.Drag(UiTest::Screen(kButtonAt), UiTest::Screen({0, -400}), 0.2f); }, 0},
    {"SlideWithinTheButton", [](UiTest&, Canvas&, Button&) {},
     [](InputScript& in) { in.Drag(UiTest::Screen(kButtonAt), UiTest::Screen(kButtonAt + Vec2{100, 50}), 0.2f); },
     1},
    {"NotInteractable", [](UiTest&, Canvas&, Button& b) { b.SetInteractable(false); }, Tap, 0},
    {"GroupNotInteractable",
     [](UiTest&, Canvas& c, Button&) { c.gameObject().AddComponent<CanvasGroup>()->interactable = false; }, Tap, 0},
    {"FullScreenBlockerAbove",
     [](UiTest& t, Canvas& c, Button&) {
       // A later sibling of the button, so it lies on top. It has no click handler, yet it still
       // stops the ray and the button hears nothing.
       t.MakeImage("Blocker", c.transform(), {}, {1080, 1920});
     },
     Tap, 0},
    {"BlockerOnAHigherCanvas",
     [](UiTest& t, Canvas&, Button&) {
       // Sorting order 10 lifts this canvas over the button's, so the block works across canvases
       // as well as between siblings.
       Canvas* top = t.MakeCanvas("Top", 10);
       t.MakeImage("Blocker", top->transform(), {}, {1080, 1920});
     },
     Tap, 0},
    {"BlockerNotARayTarget",
     [](UiTest& t, Canvas& c, Button&) {
       // The same cover as in the blocker row, but no ray target: it is drawn over the button and
       // lets the tap through.
       t.MakeImage("Veil", c.transform(), {}, {1080, 1920})->SetRaycastTarget(false);
     },
     Tap, 1},
    {"GroupLettingRaysThrough",
     [](UiTest&, Canvas&, Button& b) { b.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; }, Tap, 0},
};

INSTANTIATE_TEST_SUITE_P(Gestures, ButtonClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, RaysPassingThroughAGroupReachWhatIsBehind) {
  Canvas* canvas = MakeCanvas();
  int behind = 0, front = 0;
  MakeButton("Behind", canvas->transform(), kButtonAt, kButtonSize, &behind);
  Button* top = MakeButton("Front", canvas->transform(), kButtonAt, kButtonSize, &front);
  // Takes the front button out of the ray cast altogether, so the tap lands on the button of the
  // same size and place behind it.
  top->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  tw.Step();
  input.Tap(Screen(kButtonAt));
  EXPECT_EQ(front, 0);
  EXPECT_EQ(behind, 1);
}

TEST_F(UiTest, TopmostGraphicWinsTheRayCast) {
  Canvas* high = MakeCanvas("High", 3);  // made first, but drawn over the other by sorting order
  Canvas* low = MakeCanvas("Low", 0);
  // A spans x -200 to 200, B -150 to 250 and C -250 to -50, with C only 100 high to either side of
  // the centre. The probes below pick points where different sets of these overlap.
  Image* a = MakeImage("A", low->transform(), {}, {400, 400});
  Image* b = MakeImage("B", low->transform(), {50, 0}, {400, 400});
  Image* c = MakeImage("C", high->transform(), {-150, 0}, {200, 200});
  tw.Step();

  // Names the first hit, since RaycastAll puts the topmost one in front, or gives "none" for an
  // empty list.
  auto top = [&](Vec2 at) -> std::string {
    PointerEventData probe;
    probe.position = Screen(at);
    std::vector<RaycastResult> hits;
    eventSystem->RaycastAll(probe, hits);
    return hits.empty() ? "none" : hits.front().gameObject->name();
  };
  EXPECT_EQ(top({0, 0}), "B");       // later sibling on top
  EXPECT_EQ(top({-180, 0}), "C");    // higher canvas over both
  EXPECT_EQ(top({-160, 150}), "A");  // only A there
  EXPECT_EQ(top({400, 400}), "none");
  // No step follows this or the later changes: switching off a ray target, an object or a
  // component has to count in the very next ray cast.
  b->SetRaycastTarget(false);
  EXPECT_EQ(top({0, 0}), "A");
  c->gameObject().SetActive(false);
  EXPECT_EQ(top({-180, 0}), "A");
  a->SetEnabled(false);
  EXPECT_EQ(top({0, 0}), "none");
}

// Left spans x -350 to -50 and Right 50 to 350, both inside the panel's -400 to 400. The single
// move jumps from one child to the other, and the release is still reported to Left, which took
// the press.
TEST_F(UiTest, EnterAndExitFollowTheFingerAcrossParentsAndChildren) {
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> log;
  RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0}, {800, 400});
  panel->gameObject().AddComponent<EventRecorder>()->log = &log;
  for (const char* name : {"Left", "Right"}) {
    Image* img = MakeImage(name, *panel, {name[0] == 'L' ? -200.0f : 200.0f, 0}, {300, 300});
    img->gameObject().AddComponent<EventRecorder>()->log = &log;
  }
  tw.Step();
  input.Down(Screen({-200, 0}));
  input.Move(Screen({200, 0}));
  input.Up();
  // The panel is entered once, with the first child, and left once, when the finger lifts;
  // the press goes to the child under the finger and, being released elsewhere, clicks nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"enter Left", "enter Panel", "down Left", "exit Left", "enter Right",
                                           "up Left", "exit Right", "exit Panel"}));
}

// Adds the drag events to the recorder's log, so their order relative to enter, down, up and click
// can be checked in a single list.
class DragRecorder : public EventRecorder,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Note("initialize"); }
  void OnBeginDrag(PointerEventData& e) override {
    Note("begin");
    beganAt = e.position;
  }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  Vec2 beganAt;
};

// The move that crosses the threshold brings both begin and the first drag. The item handles press
// and drag itself, so it still gets its click, between up and end.
TEST_F(UiTest, DragEventsComeInitializeBeginDragsThenEnd) {
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> log;
  Image* item = MakeImage("Item", canvas->transform(), {0, 0}, {300, 300});
  auto* rec = item->gameObject().AddComponent<DragRecorder>();
  rec->log = &log;
  tw.Step();
  input.Down(Screen({0, 0}));
  input.Move(Screen({4, 0}));   // inside the 10 pixel threshold: no drag yet
  input.Move(Screen({40, 0}));  // past it
  input.Move(Screen({80, 0}));
  input.Up();
  EXPECT_EQ(log, (std::vector<std::string>{"enter Item", "down Item", "initialize Item", "begin Item", "drag Item",
                                           "drag Item", "up Item", "click Item", "end Item", "exit Item"}));
  // A drag begins at the position of the move that crossed the threshold, not where the finger
  // went down.
  EXPECT_EQ(rec->beganAt, Screen({40, 0}));
}

TEST_F(UiTest, ADragTakesThePressAwayFromAButtonUnderIt) {
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> log;
  Image* list = MakeImage("List", canvas->transform(), {0, 0}, {600, 600});
  list->gameObject().AddComponent<DragRecorder>()->log = &log;
  int clicks = 0;
  // The button is a child of the list, so a press goes to the button while a drag climbs to the
  // list. The two belong to different objects, and the start of the drag cancels the press.
  MakeButton("Item", list->transform(), {0, 0}, {200, 200}, &clicks);
  tw.Step();
  // The button reaches from y -100 to 100, so only the drag, not leaving the button, can explain
  // the missing click.
  input.Drag(Screen({0, 0}), Screen({0, 60}), 0.1f);  // ends still over the button
  EXPECT_EQ(clicks, 0);
  EXPECT_NE(std::find(log.begin(), log.end(), "begin List"), log.end());
}

TEST_F(UiTest, EveryFingerIsAPointerOfItsOwn) {
  // Has to be on for the second finger to count as a pointer beside the first.
  Input::SetMultiTouchEnabled(true);
  Canvas* canvas = MakeCanvas();
  int left = 0, right = 0;
  MakeButton("Left", canvas->transform(), {-300, 0}, {200, 200}, &left);
  MakeButton("Right", canvas->transform(), {300, 0}, {200, 200}, &right);
  tw.Step();
  // Both fingers go down before the same step, so the two presses are held at once. The first
  // argument is the finger's id, which later moves and releases repeat.
  Input::InjectDown(0, Screen({-300, 0}));
  Input::InjectDown(1, Screen({300, 0}));
  tw.Step();
  Input::InjectMove(0, Screen({-300, 400}));  // finger 0 slides off its button
  tw.Step();
  Input::InjectUp(0);
  Input::InjectUp(1);
  tw.Step(2);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 1);
}

TEST_F(UiTest, PointerOverGameObjectAsksTheRayCasters) {
  Canvas* canvas = MakeCanvas();
  MakeImage("Panel", canvas->transform(), {0, 0}, {200, 200});
  tw.Step();
  // Both start at the opposite of the expected answer, and are filled while the finger is still
  // down.
  bool overPanel = false, overNothing = true;
  input.Down(Screen({0, 0}));
  overPanel = eventSystem->IsPointerOverGameObject(0);
  input.Up();
  input.Down(Screen({400, 400}));
  overNothing = eventSystem->IsPointerOverGameObject();
  input.Up();
  EXPECT_TRUE(overPanel);
  EXPECT_FALSE(overNothing);
}

TEST_F(UiTest, DoubleTapCountsClicks) {
  Canvas* canvas = MakeCanvas();
  std::vector<int> counts;
  Image* img = MakeImage("Target", canvas->transform(), {0, 0}, {200, 200});
  struct Counter : Component, IPointerClickHandler {
    std::vector<int>* out;
    void OnPointerClick(PointerEventData& e) override { out->push_back(e.clickCount); }
  };
  img->gameObject().AddComponent<Counter>()->out = &counts;
  tw.Step();
  input.Tap(Screen({0, 0}));
  input.Tap(Screen({0, 0}));
  // A pause of one second ends the run of taps, so the third tap counts from 1 again instead of
  // reaching 3.
  tw.StepSeconds(1);
  input.Tap(Screen({0, 0}));
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

TEST_F(UiTest, AHoveringMouseHighlightsAndLeaves) {
  // Matches the 1920 used below to flip the mouse's rows.
  Input::SetScreenSize(1080, 1920);
  Canvas* canvas = MakeCanvas();
  std::vector<std::string> log;
  Button* button = MakeButton("Button", canvas->transform(), {0, 0}, {300, 300}, nullptr);
  button->gameObject().AddComponent<EventRecorder>()->log = &log;
  tw.Step(2);
  auto hover = [&](Vec2 screen) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(screen.x);
    // For example, a point 970 pixels above the bottom is row 950 from the top.
    e.motion.y = static_cast<int>(1920 - screen.y);  // windows count rows from the top
    Input::HandleSdlEvent(e);
    tw.Step();
  };
  hover(Screen({10, 10}));
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
  // Still inside the button, which spans -150 to 150, so it must not log a second enter. The next
  // move, to 400, leaves it.
  hover(Screen({20, 10}));
  hover(Screen({400, 10}));
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Button", "exit Button"}));
  // The state is back to normal at once; the tint is checked only after it has had time to return.
  tw.StepSeconds(0.2f);
  EXPECT_EQ(button->targetGraphic()->tintColor(), button->colors.normalColor);
}

struct NestedCase {
  bool overrideSorting;
  const char* topmost;
};

class NestedCanvasTest : public UiTest, public ::testing::WithParamInterface<NestedCase> {};

// The nested canvas has order 10 in both rows. Without the override that order is ignored and the
// later sibling wins; with it, the popup rises above the root canvas.
TEST_P(NestedCanvasTest, AnOverridingNestedCanvasSortsOnItsOwn) {
  Canvas* root = MakeCanvas();
  RectTransform* holder = MakeRect("Popup", root->transform(), {}, {600, 600});
  Canvas* nested = holder->gameObject().AddComponent<Canvas>();
  nested->SetOverrideSorting(GetParam().overrideSorting);
  nested->SetSortingOrder(10);
  holder->gameObject().AddComponent<GraphicRaycaster>();
  MakeImage("Inner", *holder, {}, {400, 400});
  MakeImage("Later", root->transform(), {}, {400, 400});  // a later sibling of the popup
  tw.Step();
  PointerEventData probe;
  probe.position = Screen({});
  std::vector<RaycastResult> hits;
  eventSystem->RaycastAll(probe, hits);
  // Both images must be hit, one on each canvas, or the first place would say nothing about
  // sorting.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits.front().gameObject->name(), GetParam().topmost);
}

INSTANTIATE_TEST_SUITE_P(Sorting, NestedCanvasTest,
                         ::testing::Values(NestedCase{false, "Later"}, NestedCase{true, "Inner"}));

}  // namespace
}  // namespace engine::uitest
