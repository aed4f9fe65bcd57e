/*
 * Injects raw finger events and checks the phase each frame reports, along with the primary
 * pointer that follows the first finger. The tests keep one rhythm: inject, step the world, then
 * compare Frame() or the touch's fields, since events take effect on the next step. Events that
 * would need two phases in one frame are spread over later frames, so it can take several steps to
 * drain what was injected at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

struct TouchPhaseTest : ::testing::Test {
  engine::testing::TestWorld tw;

  // "0:Began 5:Moved" — each touch of this frame, in order.
  static std::string Frame() {
    // An empty string means the frame had no touches, which the tests use to show that a finger is
    // gone.
    std::string s;
    for (const Touch& t : Input::touches()) {
      if (!s.empty()) s += ' ';
      s.append(std::to_string(t.fingerId)).append(":").append(TouchPhaseName(t.phase));
    }
    return s;
  }
  std::vector<std::string> StepFrames(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      // Step comes first, so entry 0 shows the events injected just before the call.
      tw.Step();
      out.push_back(Frame());
    }
    return out;
  }
};

using Frames = std::vector<std::string>;

TEST_F(TouchPhaseTest, TapGoesBeganStationaryEndedThenGoneWithThePrimaryPointerAlongside) {
  Input::InjectDown(0, {100, 200});
  tw.Step();
  EXPECT_EQ(Frame(), "0:Began");
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 200));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));

  tw.Step();
  EXPECT_EQ(Frame(), "0:Stationary");
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));

  Input::InjectUp(0);
  tw.Step();
  EXPECT_EQ(Frame(), "0:Ended");
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  tw.Step();
  // Ended is reported for exactly one frame; after that the touch is gone, and the release edge
  // with it.
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(TouchPhaseTest, EventsInsideOneFrameNeverHideAPhase) {
  struct Case {
    const char* name;
    std::vector<std::pair<char, int>> events;  // d/m/u and finger
    // One entry per frame. The closing empty frame shows that nothing is left over and gives the
    // next case, which shares the world, a fresh start.
    Frames expected;
  } cases[] = {
      {"down and up", {{'d', 0}, {'u', 0}}, {"0:Began", "0:Ended", ""}},
      {"down, move, up", {{'d', 0}, {'m', 0}, {'u', 0}}, {"0:Began", "0:Ended", ""}},
      {"two taps of one finger",
       {{'d', 0}, {'u', 0}, {'d', 0}, {'u', 0}},
       {"0:Began", "0:Ended", "0:Began", "0:Ended", ""}},
  };
  for (const Case& c : cases) {
    for (auto [kind, finger] : c.events) {
      if (kind == 'd') Input::InjectDown(finger, {10, 10});
      // In the case with a move, no Moved frame appears: the expected list is the same as for a
      // plain down and up.
      if (kind == 'm') Input::InjectMove(finger, {30, 40});
      if (kind == 'u') Input::InjectUp(finger);
    }
    EXPECT_EQ(StepFrames(static_cast<int>(c.expected.size())), c.expected) << c.name;
  }
}

TEST_F(TouchPhaseTest, AOneFrameTapStillPressesAndReleasesThePointer) {
  Input::InjectDown(0, {10, 10});
  Input::InjectUp(0);
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  tw.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(TouchPhaseTest, BeganKeepsTheLatestPositionAndMovesReportDeltasSinceLastFrame) {
  Input::InjectDown(0, {100, 100});
  Input::InjectMove(0, {104, 100});
  tw.Step();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.position, Vec2(104, 100));
  // The early move is folded into Began: it changes the position, not the delta.
  EXPECT_EQ(t.deltaPosition, Vec2());

  Input::InjectMove(0, {110, 103});
  Input::InjectMove(0, {114, 105});  // two samples in one frame: one delta
  tw.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  // Measured from the last reported position: (114, 105) - (104, 100).
  EXPECT_EQ(t.deltaPosition, Vec2(10, 5));
  EXPECT_NEAR(t.deltaTime, engine::testing::TestWorld::kFrame, 1e-4);

  tw.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
  EXPECT_EQ(t.deltaPosition, Vec2());

  Input::InjectMove(0, {120, 105});
  tw.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.deltaPosition, Vec2(6, 0));
  // Since the last change, two frames ago: speed = delta / deltaTime stays honest.
  EXPECT_NEAR(t.deltaTime, 2 * engine::testing::TestWorld::kFrame, 1e-4);
}

TEST_F(TouchPhaseTest, WithMultiTouchOffOnlyTheFirstFingerExistsUntilAllAreLifted) {
  EXPECT_FALSE(Input::multiTouchEnabled());
  Input::InjectDown(0, {10, 10});
  tw.Step();
  // Finger 1 is ignored from its first event, and lifting finger 0 does not promote it.
  Input::InjectDown(1, {500, 500});
  Input::InjectMove(1, {520, 500});
  EXPECT_EQ(StepFrames(1), Frames{"0:Stationary"});

  Input::InjectUp(0);
  EXPECT_EQ(StepFrames(2), (Frames{"0:Ended", ""}));
  // Finger 1 is still held: it stays invisible, and so does any new finger meanwhile.
  Input::InjectMove(1, {540, 500});
  Input::InjectDown(2, {700, 700});
  EXPECT_EQ(StepFrames(1), Frames{""});

  Input::InjectUp(1);
  Input::InjectUp(2);
  // The lifts are injected first, so no finger is held any more when 3 goes down, and it is
  // accepted in the same frame.
  Input::InjectDown(3, {300, 300});
  EXPECT_EQ(StepFrames(1), Frames{"3:Began"});
  EXPECT_EQ(Input::mousePosition(), Vec3(300, 300, 0));
}

TEST_F(TouchPhaseTest, WithMultiTouchOnEveryFingerIsTrackedByItsIdAndTheFirstStaysPrimary) {
  Input::SetMultiTouchEnabled(true);
  Input::InjectDown(0, {10, 10});
  Input::InjectDown(5, {500, 500});
  EXPECT_EQ(StepFrames(1), Frames{"0:Began 5:Began"});

  Input::InjectMove(5, {520, 490});
  tw.Step();
  EXPECT_EQ(Frame(), "0:Stationary 5:Moved");
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(20, -10));
  EXPECT_EQ(Input::mousePosition(), Vec3(10, 10, 0));

  Input::InjectUp(0);
  tw.Step();
  EXPECT_EQ(Frame(), "0:Ended 5:Stationary");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  tw.Step();
  EXPECT_EQ(Frame(), "5:Stationary");
  EXPECT_FALSE(Input::GetMouseButton(0));  // a second finger does not become the pointer
}

TEST_F(TouchPhaseTest, FocusLossCancelsHeldFingersForOneFrameButNeverHidesABegan) {
  Input::InjectDown(0, {10, 10});
  tw.Step();
  Input::InjectFocusLost();
  tw.Step();
  EXPECT_EQ(Frame(), "0:Canceled");
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(StepFrames(1), Frames{""});

  Input::InjectDown(0, {10, 10});
  // Both arrive before one step; Began takes the first frame and the cancel waits for the second.
  Input::InjectFocusLost();
  EXPECT_EQ(StepFrames(3), (Frames{"0:Began", "0:Canceled", ""}));
}

TEST_F(TouchPhaseTest, QuickTapsAtOnePlaceCountUp) {
  struct Case {
    const char* name;
    Vec2 second;
    // Counted from the injected lift to the second press, so it includes the frame that shows
    // Ended.
    int framesBetween;
    int expected;
  } cases[] = {
      {"same place, quickly", {102, 98}, 5, 2},
      {"far away", {400, 100}, 5, 1},
      {"too late", {100, 100}, 60, 1},
  };
  for (const Case& c : cases) {
    tw.Step(120);  // forget earlier taps
    Input::InjectDown(0, {100, 100});
    tw.Step();
    Input::InjectUp(0);
    tw.Step(c.framesBetween);
    Input::InjectDown(0, c.second);
    tw.Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected) << c.name;
    Input::InjectUp(0);
    // The first frame shows Ended and the second removes the touch, so finger 0 is free for the
    // next case.
    tw.Step(2);
  }
}

TEST_F(TouchPhaseTest, AskingForAMissingTouchLogsAndReturnsAnEmptyOne) {
  Touch t = Input::GetTouch(3);
  EXPECT_EQ(t.fingerId, -1);
  // The message names the index asked for, not a finger id.
  EXPECT_TRUE(tw.log().Contains("no touch 3"));
}

}  // namespace
