/*
 * Runs coroutines on a Runner component and checks in which frame or phase a wait resumes and what
 * brings a routine to an end. The Runner's routines leave evidence behind, either a time and frame
 * through Mark, an entry in trace or a growing step count. The tests start them with StartRoutine,
 * advance TestWorld frame by frame and then read that evidence or the RoutineHandle.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

class Runner : public Component {
 public:
  std::vector<std::string> trace;
  double resumedAt = -1;
  // Stays -1 until a routine calls Mark, so -1 means "not resumed yet".
  long long resumedFrame = -1;
  bool flag = false;
  bool tracePhases = false;
  int steps = 0;

  Routine Seconds(float s) {
    co_await WaitForSeconds(s);
    Mark();
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime(s);
    Mark();
  }
  Routine Frame() {
    co_await NextFrame();
    Mark();
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    Mark();
  }
  Routine While() {
    // The condition is the reverse of the one in Until, so both routines resume once flag turns
    // true and one test loop can serve both.
    co_await WaitWhile([this] { return !flag; });
    Mark();
  }
  // Has no end of its own. It counts one step when started and one more on each resume, so a
  // steady count shows it was stopped.
  Routine Counting() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame();
    trace.push_back("end-of-frame");
  }
  Routine Fixed() {
    co_await WaitForFixedUpdate();
    trace.push_back("after-fixed");
  }
  Routine Child() {
    trace.push_back("child-start");
    co_await WaitForSeconds(0.5f);
    trace.push_back("child-end");
  }
  // Awaiting Child directly runs it as part of this routine, without a StartRoutine call or a
  // handle of its own.
  Routine Parent() {
    co_await Child();
    trace.push_back("parent-after-child");
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

 protected:
  void FixedUpdate() override {
    if (tracePhases) trace.push_back("fixed-update");
  }
  void LateUpdate() override {
    if (tracePhases) trace.push_back("late-update");
  }

 private:
  void Mark() {
    resumedAt = Time().time();
    resumedFrame = Time().frameCount();
  }
};

struct RoutineTest : ::testing::Test {
  engine::testing::TestWorld tw;
  // Declared after tw because creating the object needs the world to exist already.
  Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
};

}  // namespace

TEST_F(RoutineTest, WaitForSecondsResumesOnTheFrameThatReachesTheTime) {
  r->StartRoutine(r->Seconds(1.0f));
  // Frames last 1/60 second by default: 59 of them reach about 0.983 and the 60th reaches 1.0.
  tw.Step(59);
  EXPECT_EQ(r->resumedFrame, -1);
  tw.Step(1);
  EXPECT_EQ(r->resumedFrame, 60);
  EXPECT_NEAR(r->resumedAt, 1.0, 1e-4);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
  tw.clock().SetTimeScale(0);
  r->StartRoutine(r->Seconds(0.5f));
  r->StartRoutine(r->Realtime(0.5f));
  // Thirty frames of 1/60 make the 0.5 real seconds. Game time stands at zero, so the other wait
  // cannot fall due.
  tw.Step(31);
  EXPECT_EQ(r->resumedFrame, 30);  // only the real-time wait came back
}

TEST_F(RoutineTest, NextFrameAndConditionWaits) {
  r->StartRoutine(r->Frame());
  // The wait began before any frame had run, so the first frame already satisfies it.
  tw.Step();
  EXPECT_EQ(r->resumedFrame, 1);

  // Called directly rather than through a member pointer: GCC 12's sanitizer build
  // miscompiles a coroutine called through one.
  for (bool until : {true, false}) {
    r->flag = false;
    r->resumedFrame = -1;
    r->StartRoutine(until ? r->Until() : r->While());
    // Three frames with the condition unmet show that the wait really holds; then one frame with
    // it met must be enough.
    tw.Step(3);
    EXPECT_EQ(r->resumedFrame, -1);
    r->flag = true;
    tw.Step();
    EXPECT_EQ(r->resumedFrame, tw.clock().frameCount());
  }
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaitsResumeAtTheirPhase) {
  // Leaves 0.01 of fixed time pending while tracing is still off, so nothing of this frame gets
  // into the trace.
  tw.Step(1, 0.01f);
  r->tracePhases = true;
  r->StartRoutine(r->EndOfFrame());
  // Started second but resumes first: the phase decides the order, not the start.
  r->StartRoutine(r->Fixed());
  tw.Step(1, 0.01f);  // fixed step due (0.02 reached)
  EXPECT_EQ(r->trace, (std::vector<std::string>{"fixed-update", "after-fixed", "late-update", "end-of-frame"}));
}

TEST_F(RoutineTest, AwaitingASubRoutineWaitsForItToFinish) {
  RoutineHandle h = r->StartRoutine(r->Parent());
  EXPECT_EQ(r->trace, std::vector<std::string>{"child-start"});  // ran up to its first wait
  tw.StepSeconds(0.6f);
  EXPECT_EQ(r->trace, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
  // The handle belongs to Parent, so it is done only when the code after the child has run too.
  EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, StopRoutineStopAllAndTheObjectsFateEndRoutines) {
  RoutineHandle h = r->StartRoutine(r->Counting());
  tw.Step(2);
  r->StopRoutine(h);
  // Read after the stop, as the count to compare with. The same pattern repeats below for the
  // other ways of stopping.
  int at = r->steps;
  tw.Step(2);
  EXPECT_EQ(r->steps, at);
  EXPECT_TRUE(h.IsDone());

  r->StartRoutine(r->Counting());
  r->StopAllRoutines();
  at = r->steps;
  tw.Step(2);
  EXPECT_EQ(r->steps, at);

  r->StartRoutine(r->Counting());
  r->gameObject().SetActive(false);  // deactivation stops routines for good
  // Turning the object back on must not revive the routine.
  r->gameObject().SetActive(true);
  at = r->steps;
  tw.Step(2);
  EXPECT_EQ(r->steps, at);

  auto* other = GameObject::Create("other")->AddComponent<Runner>();
  RoutineHandle h2 = other->StartRoutine(other->Counting());
  Destroy(&other->gameObject());
  // The destruction takes effect at the end of the first of these frames and has to end the
  // routine with it.
  tw.Step(2);
  EXPECT_TRUE(h2.IsDone());
  // Ended routines must also leave the world's list, not merely report that they are done.
  EXPECT_EQ(tw.world().routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  r->gameObject().SetActive(false);
  RoutineHandle h = r->StartRoutine(r->Counting());
  EXPECT_TRUE(h.IsDone());
  // On an active object the body runs at once up to its first wait, so zero steps shows that the
  // refused one never began.
  EXPECT_EQ(r->steps, 0);
  EXPECT_TRUE(tw.log().Contains("is inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  // Throws waits a frame first, so the exception comes out during a world step and not inside
  // StartRoutine.
  RoutineHandle bad = r->StartRoutine(r->Throws());
  RoutineHandle good = r->StartRoutine(r->Counting());
  tw.Step(3);
  EXPECT_TRUE(bad.IsDone());
  EXPECT_FALSE(good.IsDone());
  EXPECT_TRUE(tw.log().Contains("boom"));
}
