/*
 * Runs tweens on a test world whose clock moves only when stepped, 60 steps to the second, and
 * reads the transform at chosen moments. Each test starts with a new world and one object at the
 * origin. Handles returned by the tween calls are configured before the next step, so settings
 * such as ease and delay are in place when time first advances.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// Members initialise in this order: the world, then the object, then t, which refers into the
// object and needs it to exist.
struct TweenTest : ::testing::Test {
  engine::testing::TestWorld tw;
  GameObject* go = GameObject::Create("mover");
  Transform& t = go->transform();
  float X() const { return go->transform().localPosition().x; }
};
}  // namespace

TEST_F(TweenTest, MoveLandsOnTimeFollowingItsEase) {
  struct Case {
    Ease ease;
    float atHalf;
  } cases[] = {{Ease::Linear, 5.0f}, {Ease::InQuad, 2.5f}, {Ease::OutQuad, 7.5f}};
  for (auto c : cases) {
    // The previous case left the object at 10, so without this reset the next move would have no
    // distance to cover.
    t.SetLocalPosition({});
    tween::LocalMove(t, {10, 0, 0}, 1.0f)->SetEase(c.ease);
    // Half way, InQuad gives 10 * 0.5 * 0.5 = 2.5 and OutQuad mirrors it at 7.5. The 59th step
    // must still fall short and the 60th must land exactly.
    tw.Step(30);
    EXPECT_NEAR(X(), c.atHalf, 0.05f) << EaseName(c.ease);
    tw.Step(29);
    EXPECT_LT(X(), 10.0f);
    tw.Step(1);
    EXPECT_FLOAT_EQ(X(), 10.0f) << EaseName(c.ease);
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tween::LocalMoveX(t, 10, 1.0f);
  tw.Step(30);
  EXPECT_NEAR(X(), 7.5f, 0.05f);
}

// The move and the joined scale fill 0 to 0.5 s, the interval runs to 0.75 s, and the Y move ends
// at 1.0 s. The callback inserted at 0.25 s is placed by absolute time and adds no length,
// although it is registered after the others.
TEST_F(TweenTest, SequenceRunsAppendJoinInsertIntervalAndCallbacksOnTime) {
  std::vector<std::pair<std::string, double>> events;
  auto note = [&](const std::string& what) { events.push_back({what, tw.time()}); };
  auto seq = tween::Sequence();
  seq->Append(tween::LocalMoveX(t, 10, 0.5f)->SetEase(Ease::Linear));
  seq->Join(tween::ScaleX(t, 2, 0.5f)->SetEase(Ease::Linear));
  seq->AppendInterval(0.25f);
  seq->AppendCallback([&] { note("after-interval"); });
  seq->Append(tween::LocalMoveY(t, 4, 0.25f)->SetEase(Ease::Linear));
  seq->InsertCallback(0.25f, [&] { note("inserted"); });
  seq->OnComplete([&] { note("done"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);

  tw.Step(15);  // 0.25 s
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3);
  tw.Step(30);  // 0.75 s: first pair done, interval over
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_NEAR(t.localPosition().y, 0, 1e-3);
  tw.Step(15);  // 1.0 s
  EXPECT_FLOAT_EQ(t.localPosition().y, 4);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].first, "inserted");
  // A callback fires on a step, so the tolerance is slightly more than one step of 1/60 s.
  EXPECT_NEAR(events[0].second, 0.25, 0.02);
  EXPECT_EQ(events[1].first, "after-interval");
  EXPECT_NEAR(events[1].second, 0.75, 0.02);
  EXPECT_EQ(events[2].first, "done");
  EXPECT_NEAR(events[2].second, 1.0, 0.02);
}

TEST_F(TweenTest, DelayAndLoops) {
  // The delay comes once, before the first loop: forward from 0.5 to 1.0 s, back from 1.0 to 1.5
  // s.
  auto yoyo = tween::LocalMoveX(t, 10, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.5f)->SetLoops(2, LoopType::Yoyo);
  tw.Step(30);
  EXPECT_NEAR(X(), 0, 1e-3);  // still in its delay
  tw.Step(30);
  EXPECT_NEAR(X(), 10, 1e-3);
  tw.Step(15);
  EXPECT_NEAR(X(), 5, 1e-3);  // on its way back
  tw.Step(15);
  EXPECT_NEAR(X(), 0, 1e-3);
  EXPECT_TRUE(yoyo->IsComplete());

  // Each loop starts where the last one ended, so three loops of 1 unit reach 3. This counts on
  // the yoyo having left X at 0.
  auto incremental = tween::LocalMoveX(t, 1, 0.5f)->SetEase(Ease::Linear)->SetLoops(3, LoopType::Incremental);
  tw.StepSeconds(1.5f);
  EXPECT_NEAR(X(), 3, 1e-3);

  auto forever = tween::ScaleX(t, 3, 0.1f)->SetLoops(-1);
  // Two seconds are about twenty rounds of 0.1 s, enough to show that -1 sets no end.
  tw.StepSeconds(2.0f);
  EXPECT_TRUE(forever->IsPlaying());
}

TEST_F(TweenTest, KillAllStopsInPlaceOrCompletes) {
  bool completed = false;
  tween::LocalMoveX(t, 10, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { completed = true; });
  tw.Step(30);
  // Returns the number of tweens stopped; without the complete flag the object stays at 5 and the
  // callback is not called.
  EXPECT_EQ(tween::KillAll(), 1);
  tw.Step(30);
  EXPECT_NEAR(X(), 5, 0.01f);
  EXPECT_FALSE(completed);

  tween::LocalMoveX(t, 20, 1.0f)->OnComplete([&] { completed = true; });
  // With true, the tween jumps to its end value and reports completion before the call returns.
  tween::KillAll(true);
  EXPECT_FLOAT_EQ(X(), 20);
  EXPECT_TRUE(completed);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsQuietly) {
  bool completed = false;
  auto h = tween::LocalMoveX(t, 10, 1.0f)->OnComplete([&] { completed = true; });
  tw.Step(10);
  Destroy(go);
  // Two seconds run well past the tween's end, so a late callback or log line would show. The
  // handle can still be asked for its state, but X() would read the destroyed object.
  tw.Step(120);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h->IsActive());
  EXPECT_TRUE(tw.log().lines().empty());
}

TEST_F(TweenTest, ZeroLengthTweenLandsInTheCallAndStillCompletes) {
  bool completed = false;
  // No step follows: the value is applied inside the call, and completion still reaches a callback
  // attached afterwards.
  tween::LocalMoveX(t, 7, 0)->OnComplete([&] { completed = true; });
  EXPECT_FLOAT_EQ(X(), 7);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, PunchAndShakeReturnToTheStart) {
  t.SetLocalPosition({1, 1, 0});
  tween::PunchPosition(t, {2, 0, 0}, 0.5f, 10, 1);
  float peak = 0;
  // Thirty steps cover the whole 0.5 s, so the loop sees the peak and ends on the return to the
  // start.
  for (int i = 0; i < 30; ++i) {
    tw.Step();
    peak = std::max(peak, X() - 1);
  }
  EXPECT_GT(peak, 0.5f);
  EXPECT_LE(peak, 2.0f);
  EXPECT_NEAR(X(), 1, 1e-4);

  tween::ShakePosition(t, {0.5f, 0.5f, 0}, 0.5f, 20, 90, true);
  float maxOff = 0;
  for (int i = 0; i < 30; ++i) {
    tw.Step();
    Vec3 d = t.localPosition() - Vec3{1, 1, 0};
    maxOff = std::max(maxOff, d.Length());
    EXPECT_FLOAT_EQ(t.localPosition().z, 0);
  }
  EXPECT_GT(maxOff, 0.05f);
  // Each axis may move by up to 0.5, so the offset can reach 0.5 times the square root of 2 along
  // the diagonal.
  EXPECT_LE(maxOff, 0.5f * 1.4143f);
  EXPECT_NEAR((t.localPosition() - Vec3{1, 1, 0}).Length(), 0, 1e-4);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
  tw.clock().SetTimeScale(0);
  tween::LocalMoveX(t, 10, 0.5f)->SetUpdate(true);
  // The control: an ordinary tween that must not move at time scale 0. The 31 steps are one more
  // than 0.5 s needs.
  tween::ScaleX(t, 5, 0.5f);
  tw.Step(31);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_FLOAT_EQ(t.localScale().x, 1);
}

TEST_F(TweenTest, RotationTurnsAboutYForTheCamerasAndToys) {
  tween::Rotate(t, {0, 90, 0}, 0.5f);
  tw.Step(31);
  EXPECT_NEAR(t.eulerAngles().y, 90, 0.01f);
  // 720 degrees is the same orientation as 0, so the full turns count only in this rotate mode.
  tween::LocalRotate(t, {0, 0, 720}, 1.0f, tween::RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  tw.Step(15);
  EXPECT_NEAR(t.localEulerAngles().z, 180, 0.5f);  // a quarter of two turns
}
