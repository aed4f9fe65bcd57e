/*
 * Drives InputScript through whole gestures and compares what a component saw with an expected
 * string of phases. The script calls step the fixture's world themselves, through the callback
 * given to the constructor, and on each Update the watcher records finger 0 and the pointer press.
 * The tests read those records once the gesture has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// What a game component sees of finger 0 in its Update, frame by frame.
class FingerWatcher : public Component {
 public:
  std::vector<Touch> seen;
  std::vector<bool> pointerDown;

 protected:
  void Update() override {
    for (const Touch& t : Input::touches())
      if (t.fingerId == 0) seen.push_back(t);
    pointerDown.push_back(Input::GetMouseButtonDown(0));
  }
};

// Members are built in declaration order: the world has to exist before the watcher is created in
// it and before script gets a callback that steps it.
struct InputScriptTest : ::testing::Test {
  engine::testing::TestWorld tw;
  FingerWatcher* watcher = GameObject::Create("watcher")->AddComponent<FingerWatcher>();
  InputScript script{[this] { tw.Step(); }};

  std::string Phases() const {
    std::string s;
    for (const Touch& t : watcher->seen) s += TouchPhaseName(t.phase)[0];
    return s;
  }
  Vec2 TotalDelta() const {
    Vec2 d;
    for (const Touch& t : watcher->seen) d += t.deltaPosition;
    return d;
  }
};

TEST_F(InputScriptTest, TapIsADownFrameThenAnUpFrameSeenByComponents) {
  script.Tap({540, 960});
  EXPECT_EQ(Phases(), "BE");
  EXPECT_EQ(watcher->pointerDown, (std::vector<bool>{true, false}));
  tw.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputScriptTest, DragMovesEveryFrameRestsThenLifts) {
  script.Drag({100, 100}, {400, 160}, 0.1f);  // six frames of movement
  EXPECT_EQ(Phases(), "BMMMMMMSE");
  // 300 / 6 = 50 and 60 / 6 = 10 per frame.
  EXPECT_EQ(watcher->seen[1].deltaPosition, Vec2(50, 10));
  EXPECT_EQ(watcher->seen.back().position, Vec2(400, 160));
  EXPECT_EQ(watcher->seen.back().deltaPosition, Vec2());
  Vec2 total = TotalDelta();
  EXPECT_NEAR(total.x, 300, 1e-3);
  EXPECT_NEAR(total.y, 60, 1e-3);
}

TEST_F(InputScriptTest, SwipeLiftsWithItsLastMoveSoTheLiftCarriesSpeed) {
  // Four frames of 400 / 4 = 100 each: three show as Moved and the fourth arrives together with
  // the lift.
  script.Swipe({100, 500}, {100, 900}, 4 * engine::testing::TestWorld::kFrame);
  EXPECT_EQ(Phases(), "BMMME");
  EXPECT_EQ(watcher->seen.back().position, Vec2(100, 900));
  EXPECT_EQ(watcher->seen.back().deltaPosition, Vec2(0, 100));
}

TEST_F(InputScriptTest, FingersAreKeptApart) {
  Input::SetMultiTouchEnabled(true);
  script.Down({10, 10}, 0);
  script.Down({500, 500}, 3);
  script.Move({520, 500}, 3);
  script.Up(3);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  // The three calls for finger 3 each step one frame, in which finger 0 rests.
  EXPECT_EQ(Phases(), "BSSS");
}

}  // namespace
