// The spinner's swipes and spin, on a spinner at the origin with swipes given in world
// points (the pointer's screen-to-world step is the camera's).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/games/fidget/Fidget_Spinner_Movement.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "tests/kit/GameTest.h"

namespace {

using engine::Vec2;
using Spinner = Fidget_Spinner_Movement;

// Above the centre, left to right: clockwise. Its mirror image goes the other way.
constexpr Vec2 kFrom{-1, 1}, kTo{1, 1};

// Puts a spinner with two hum tones at the origin and swipes it directly in world points. In these
// tests speed is the level's full speed, five per level, and reducingSpeed is the current one,
// which decays towards zero. valueToMultiplyTimerSpeed holds the level from 1 to 4, and
// valueToMultiply the sign of the turn.
class SpinnerMovement : public gametest::GameTest {
 protected:
  Spinner* spinner = nullptr;
  engine::AudioSource* hum = nullptr;

  void SetUp() override {
    GameTest::SetUp();
    auto* go = engine::GameObject::Create("Spinner");
    hum = go->AddComponent<engine::AudioSource>();
    spinner = go->AddComponent<Spinner>();
    spinner->_continousRotationSounds = {gametest::Tone("HumLow", 2), gametest::Tone("HumHigh", 2)};
    spinner->_spinnerAudio = hum;
    // The first frame comes after the sounds and the audio source are assigned, so the spinner has
    // them by the time it first runs.
    tw.Step();
  }
  void Clockwise() { spinner->Swipe(kFrom, kTo); }
  void AntiClockwise() { spinner->Swipe(kTo, kFrom); }
  // Frames until the spin slows below `speed`.
  void SlowBelow(float speed) {
    ASSERT_TRUE(StepUntil([&] { return spinner->reducingSpeed < speed; }, 20));
  }
};

TEST_F(SpinnerMovement, TheSenseOfASwipeDependsOnWhichSideOfTheCentreItCrosses) {
  struct Case {
    Vec2 from, to;
    const char* sense;
  };
  const Case cases[] = {
      {{-1, 1}, {1, 1}, "Clockwise"},      {{1, 1}, {-1, 1}, "AntiClockwise"},  // above
      {{1, -1}, {-1, -1}, "Clockwise"},    {{-1, -1}, {1, -1}, "AntiClockwise"},  // below
      {{1, 1}, {1, -1}, "Clockwise"},      {{1, -1}, {1, 1}, "AntiClockwise"},  // right of it
      {{-1, -1}, {-1, 1}, "Clockwise"},    {{-1, 1}, {-1, -1}, "AntiClockwise"},  // left of it
  };
  for (const Case& c : cases) {
    // Without the stop, every second case would be a swipe against a running spin and would test
    // reversal instead of the sense of a fresh swipe.
    spinner->StopRotation();
    spinner->Swipe(c.from, c.to);
    EXPECT_EQ(spinner->direction, c.sense) << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
    // Clockwise is negative because a positive turn about z is anticlockwise.
    EXPECT_EQ(spinner->valueToMultiply, std::string(c.sense) == "Clockwise" ? -1.0f : 1.0f);
  }
}

TEST_F(SpinnerMovement, AnUntouchedSpinHoldsFor125FramesThenSlowsToAStopOver625) {
  Clockwise();
  ASSERT_TRUE(spinner->runSpinner);
  EXPECT_TRUE(hum->isPlaying());
  int holding = 0, frames = 0;
  // The frame cap ends the loop if the spin does not stop by itself; the check on frames then
  // reports it.
  while (spinner->runSpinner && frames < 2000) {
    tw.Step();
    ++frames;
    // Counts the frames that still end at the full level-one speed. The other 625 or so bring it
    // from 5 to 0, about 0.008 a frame on average.
    if (spinner->reducingSpeed == 5) ++holding;
  }
  EXPECT_NEAR(holding, 125, 2);
  EXPECT_NEAR(frames, 750, 3);
  // The level's speed outlives the stop; only the current speed has run down.
  EXPECT_EQ(spinner->speed, 5);
}

TEST_F(SpinnerMovement, ATapStopsASpinAtOnceAndSilencesTheHum) {
  Clockwise();
  Clockwise();
  tw.Step(10);
  // A swipe that starts and ends at the same point counts as a tap.
  spinner->Swipe({0.5f, 0.5f}, {0.5f, 0.5f});
  EXPECT_FALSE(spinner->runSpinner);
  EXPECT_EQ(spinner->reducingSpeed, 0);
  EXPECT_FALSE(hum->isPlaying());
  const float angle = spinner->transform().eulerAngles().z;
  tw.Step(5);
  EXPECT_FLOAT_EQ(spinner->transform().eulerAngles().z, angle);
}

TEST_F(SpinnerMovement, ASpinStartedJustAfterATapTurnsOnceAFrameNotTwice) {
  Clockwise();
  tw.Step(3);
  spinner->Swipe({0.5f, 0.5f}, {0.5f, 0.5f});
  Clockwise();  // the stopped spin's routine has not wound down yet
  const float before = spinner->transform().eulerAngles().z;
  tw.Step();
  const float turned = std::fabs(spinner->transform().eulerAngles().z - before);
  // A level-one spin turns 5 degrees a frame. If the old routine were still turning the spinner
  // beside the new one, the result would be 10.
  EXPECT_NEAR(std::fmod(turned, 360.0f), 5.0f, 1e-3);
}

TEST_F(SpinnerMovement, AShortDragAgainstTheSpinReversesItWithoutChangingSpeedOrClock) {
  Clockwise();
  Clockwise();  // level 2
  tw.Step(20);
  const float speed = spinner->reducingSpeed, clock = spinner->reducingTiming;
  // Unlike the full reversing swipe, which is 2 units long and costs a level, this one keeps level
  // 2 and flips only the sign.
  spinner->Swipe({-0.05f, 1}, {-0.15f, 1});  // 0.1 to the left above the centre
  EXPECT_EQ(spinner->valueToMultiply, 1.0f);
  EXPECT_EQ(spinner->reducingSpeed, speed);
  EXPECT_EQ(spinner->reducingTiming, clock);
  EXPECT_EQ(spinner->valueToMultiplyTimerSpeed, 2);
}

TEST_F(SpinnerMovement, AtLevelFourASameWaySwipeChangesNothingUntilTheSpinHasSlowedBelowFifteen) {
  for (int i = 0; i < 4; ++i) Clockwise();
  EXPECT_EQ(spinner->speed, 20);
  EXPECT_EQ(spinner->valueToMultiplyTimerSpeed, 4);
  // Lets the clock move away from its starting value, so that an ignored swipe can be told from
  // one that resets it.
  tw.Step(50);
  const float clock = spinner->reducingTiming;
  Clockwise();
  EXPECT_EQ(spinner->speed, 20);
  EXPECT_EQ(spinner->reducingTiming, clock);

  SlowBelow(15);
  // Once the speed is under 15, the spinner drops to level 3, whose full speed is 15. The next
  // swipe is then a normal step up, which restores speed 20 and a full clock.
  tw.Step();
  EXPECT_EQ(spinner->speed, 15);
  EXPECT_EQ(spinner->valueToMultiplyTimerSpeed, 3);
  Clockwise();
  EXPECT_EQ(spinner->speed, 20);
  EXPECT_EQ(spinner->reducingSpeed, 20);
  EXPECT_EQ(spinner->reducingTiming, Spinner::timing);
  EXPECT_EQ(spinner->valueToMultiplyTimerSpeed, 4);
}

TEST_F(SpinnerMovement, AReversingSwipeStepsDownALevelButAtLevelOneOnlyReverses) {
  Clockwise();
  Clockwise();
  Clockwise();  // level 3, speed 15
  AntiClockwise();
  EXPECT_EQ(spinner->valueToMultiply, 1.0f);
  // One level down from 3: the speed goes from 15 to 10 along with the sign change.
  EXPECT_EQ(spinner->speed, 10);
  EXPECT_EQ(spinner->valueToMultiplyTimerSpeed, 2);
  EXPECT_TRUE(tw.log().Contains("oppposite direction move "));

  spinner->StopRotation();
  // Gives the stopped spin's routine time to end before the new spin begins.
  tw.Step(3);
  Clockwise();  // a fresh spin at level 1
  tw.Step(200);  // slowing by now
  // 200 frames is past the 125-frame hold, so the speed is already below 5 and a reset to full
  // speed would be noticed.
  const float speed = spinner->reducingSpeed, clock = spinner->reducingTiming;
  AntiClockwise();
  EXPECT_EQ(spinner->valueToMultiply, 1.0f);
  EXPECT_EQ(spinner->reducingSpeed, speed);
  EXPECT_EQ(spinner->reducingTiming, clock);
  EXPECT_EQ(spinner->valueToMultiplyTimerSpeed, 1);
}

}  // namespace
