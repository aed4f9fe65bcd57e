/*
 * Drives a swipe recognizer with hand-made pointer events and checks which of them come out as
 * swipes. The fixture subscribes to the recognizer before each test and collects what it reports
 * in a vector; a test feeds down, move and up events and then inspects that vector. Time is simply
 * the number passed with each event, so no real clock is involved. A separate test checks how a
 * movement vector maps to a direction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/gesture/SwipeRecognizer.h"

using namespace engine;

namespace {

struct SwipeTest : ::testing::Test {
  SwipeRecognizer recognizer;
  std::vector<Swipe> seen;
  void SetUp() override {
    recognizer.swiped.Add([this](const Swipe& s) { seen.push_back(s); });
  }
  // A 0.2 s gesture starting at 10 sends down at 10, a halfway move at 10.1 and up at 10.2.
  void Gesture(Vec2 from, Vec2 to, double seconds, double start = 10) {
    recognizer.OnPointerDown(from, start);
    recognizer.OnPointerMove(Vec2::Lerp(from, to, 0.5f), start + seconds / 2);
    recognizer.OnPointerUp(to, start + seconds);
  }
};

TEST_F(SwipeTest, ReportedOnlyWhenFarAndFastEnough) {
  struct Case {
    Vec2 from, to;
    double seconds;
    bool reported;
  } cases[] = {
      {{100, 100}, {150, 100}, 0.2, true},    // exactly the distance
      {{100, 100}, {149, 100}, 0.2, false},   // a pixel short
      {{100, 100}, {130, 140}, 0.2, true},    // 50 along a diagonal
      {{100, 100}, {400, 100}, 1.0, true},    // exactly the time
      {{100, 100}, {400, 100}, 1.01, false},  // too slow
      {{100, 100}, {100, 100}, 0.1, false},   // a tap
  };
  for (const Case& c : cases) {
    // The fixture lives through the whole loop, so a swipe left from the previous case would be
    // counted again.
    seen.clear();
    Gesture(c.from, c.to, c.seconds);
    ASSERT_EQ(seen.size(), c.reported ? 1u : 0u) << c.to.x << "," << c.to.y << " in " << c.seconds;
    if (c.reported) {
      EXPECT_EQ(seen[0].start, c.from);
      EXPECT_EQ(seen[0].end, c.to);
      EXPECT_NEAR(seen[0].duration(), c.seconds, 1e-6);
    }
  }
}

TEST_F(SwipeTest, ThresholdsAreSettable) {
  recognizer.SetMinDistance(200);
  recognizer.SetMaxDuration(0.3f);
  // Each of these misses one limit only: 150 is short of 200, and 0.5 s is over 0.3 s. Both would
  // pass the default limits.
  Gesture({0, 0}, {150, 0}, 0.1);
  Gesture({0, 0}, {250, 0}, 0.5);
  EXPECT_TRUE(seen.empty());
  Gesture({0, 0}, {250, 0}, 0.25);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SwipeTest, SlowHoldOrCancelIsNeverASwipeAndUpWithoutDownIsIgnored) {
  recognizer.OnPointerDown({0, 0}, 0);
  // The flick itself takes 0.1 s, but duration runs from the down event, which makes it 1.6 s.
  recognizer.OnPointerMove({5, 0}, 1.5);  // held still too long, then flicked
  recognizer.OnPointerUp({300, 0}, 1.6);
  recognizer.OnPointerDown({0, 0}, 2);
  recognizer.Cancel();
  recognizer.OnPointerUp({300, 0}, 2.1);
  recognizer.OnPointerUp({300, 0}, 3);
  EXPECT_TRUE(seen.empty());

  recognizer.OnPointerDown({0, 0}, 4);  // a second down starts over from its own point
  recognizer.OnPointerDown({500, 500}, 4.1);
  recognizer.OnPointerUp({500, 600}, 4.2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].start, (Vec2{500, 500}));
}

// The larger absolute component picks the axis and its sign picks the side: {80, -30} is Right
// because 80 exceeds 30. Positive y means Up, and the tie {60, 60} goes to the horizontal axis.
TEST(SwipeDirection, DominantAxisWithScreenYUp) {
  struct Case {
    Vec2 delta;
    SwipeDirection expected;
  } cases[] = {{{-80, 10}, SwipeDirection::Left},
               {{80, -30}, SwipeDirection::Right},
               {{10, 90}, SwipeDirection::Up},
               {{-20, -90}, SwipeDirection::Down},
               {{60, 60}, SwipeDirection::Right}};
  for (const Case& c : cases) EXPECT_EQ(DirectionOf(c.delta), c.expected) << SwipeDirectionName(c.expected);
}

}  // namespace
