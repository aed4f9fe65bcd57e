/*
 * Plays small hand-built clips through an Animator in a world that is stepped frame by frame.
 * Clips carry curves and timed events, a controller joins them into states, and the Animator
 * writes sampled values to objects found by path below its own and raises events on receivers or
 * named handlers. The first part checks sampling, the second that events fire once per pass at any
 * frame length, and the third how states change, restart and carry leftover time. The curtain
 * fixture at the end combines all three in one controller. Clips and controllers are shared
 * pointers, so a test can keep hold of a clip after handing it over.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/IAnimatableColor.h"
#include "engine/anim/IAnimatableFloat.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Records every event with the game time it arrived at.
struct EventLog : Component, IAnimationEventReceiver {
  // Grows in step with times, so the same index describes one event in both. After clearing only
  // this list, the two can no longer be paired by index.
  std::vector<std::string> calls;
  std::vector<double> times;
  // Returning true marks the event as received, so the Animator does not report it as having no
  // receiver.
  bool OnAnimationEvent(const std::string& function) override {
    calls.push_back(function);
    times.push_back(Time().time());
    return true;
  }
  int Count(const std::string& f) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), f));
  }
};

// A colour target that keeps every write, so a test can count writes as well as read the final
// value. It starts at mid grey, which makes an untouched channel easy to tell from an animated
// one.
struct Tint : Component, IAnimatableColor {
  Color color{0.5f, 0.5f, 0.5f, 1};
  std::vector<Color> writes;
  Color GetAnimColor() const override { return color; }
  void SetAnimColor(Color c) override {
    color = c;
    writes.push_back(c);
  }
};

struct Glow : Component, IAnimatableFloat {
  float glow = 0;
  // Claims a single property; the getter and setter can ignore the name because no other one is
  // accepted here.
  bool HasAnimFloat(const std::string& name) const override { return name == "_Glow"; }
  float GetAnimFloat(const std::string&) const override { return glow; }
  void SetAnimFloat(const std::string&, float v) override { glow = v; }
};

using ClipPtr = std::shared_ptr<AnimationClip>;
using ControllerPtr = std::shared_ptr<AnimatorController>;

// The first state added is the one the controller starts in, so the clip plays as soon as an
// Animator gets this controller.
ControllerPtr SingleState(ClipPtr clip) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Play", std::move(clip));
  return c;
}

struct AnimatorTest : ::testing::Test {
  // Declared first because members are built in order and the objects below need a world to be
  // created in.
  engine::testing::TestWorld tw;
  GameObject* root = GameObject::Create("Root");
  GameObject* body = GameObject::Create("Body", &root->transform());
  // Sits on the same object as the Animator, where animation events are delivered.
  EventLog* events = root->AddComponent<EventLog>();

  Animator* Animate(ControllerPtr controller) { return root->AddComponent<Animator>(std::move(controller)); }
  Vec3 BodyPos() const { return body->transform().localPosition(); }
};

// --- clips --------------------------------------------------------------------------------

TEST_F(AnimatorTest, PathClipMovesChildThroughItsKeysAndLandsOnTheLast) {
  auto clip = std::make_shared<AnimationClip>("path");
  // Values between keys are linear. At 1.5 s y is halfway from 0 to 6, so 3; at 2.75 s x has gone
  // three quarters of the way from 10 to -2, which is 1, and z is 0.75.
  clip->AddLocalPositionKeys("Body", {{0, {0, 0, 0}}, {1, {10, 0, 0}}, {2, {10, 6, 0}}, {3, {-2, 6, 1}}});
  Animate(SingleState(clip));
  EXPECT_FLOAT_EQ(clip->length(), 3.0f);

  struct Probe {
    float at;
    Vec3 expected;
  } probes[] = {{0.25f, {2.5f, 0, 0}}, {1.0f, {10, 0, 0}}, {1.5f, {10, 3, 0}}, {2.75f, {1, 6, 0.75f}}};
  float now = 0;
  for (const Probe& p : probes) {
    // Steps only the difference from the previous probe, since the clip keeps playing between
    // checks.
    tw.StepSeconds(p.at - now);
    now = p.at;
    EXPECT_NEAR(BodyPos().x, p.expected.x, 0.02f) << "at " << p.at;
    EXPECT_NEAR(BodyPos().y, p.expected.y, 0.02f) << "at " << p.at;
    EXPECT_NEAR(BodyPos().z, p.expected.z, 0.02f) << "at " << p.at;
  }
  // Three frames of 0.3 s lead from 2.75 to 3.65 s, past the 3 s end. The comparison is exact, so
  // overshooting or stopping a frame early would fail.
  tw.Step(3, 0.3f);  // big frames run past the end: the pose stays exactly on the last key
  EXPECT_EQ(BodyPos(), (Vec3{-2, 6, 1}));
}

TEST_F(AnimatorTest, StepCurveHoldsUntilTheNextKeyAndOnlyAnimatedAxesMove) {
  // Gives z a value that no curve touches, to show that writing y does not reset the other axes.
  body->transform().SetLocalPosition({0, 0, 7});
  auto clip = std::make_shared<AnimationClip>("hop");
  clip->AddCurve("Body", AnimProperty::LocalPositionY, AnimationCurve::Step({{0, 1}, {0.5f, 4}}));
  clip->AddCurve("Body", AnimProperty::LocalEulerZ, AnimationCurve({{0, 0}, {1, 90}}));
  // An empty path means the Animator's own object.
  clip->AddCurve("", AnimProperty::LocalScaleX, AnimationCurve({{0, 1}, {1, 3}}));
  Animate(SingleState(clip));
  // 0.45 s is just before the key at 0.5 s; a linear curve would already read 3.7 here instead of
  // 1.
  tw.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(BodyPos().y, 1);
  tw.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(BodyPos().y, 4);
  EXPECT_FLOAT_EQ(BodyPos().z, 7);  // no curve: left alone
  tw.StepSeconds(0.5f);
  EXPECT_NEAR(body->transform().localEulerAngles().z, 90, 0.01f);
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 3);
  EXPECT_FLOAT_EQ(root->transform().localScale().y, 1);
}

TEST_F(AnimatorTest, ActiveCurveSwitchesAnObjectOffAndOnAgain) {
  // The target starts switched off, so the clip must find and drive an inactive object.
  body->SetActive(false);
  auto clip = std::make_shared<AnimationClip>("blink");
  clip->AddCurve("Body", AnimProperty::Active, AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
  Animate(SingleState(clip));
  // A linear reading at 0.25 s would be 0.5. Taken as steps, the value stays 0 until the key at
  // 0.5 s, is 1 at 0.75 s and 0 again after 1 s.
  tw.StepSeconds(0.25f);
  EXPECT_FALSE(body->activeSelf());  // read as steps even though the curve is linear
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(body->activeSelf());
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(body->activeSelf());
}

TEST_F(AnimatorTest, ColourAndFloatHooksGetInterpolatedValuesOneWritePerFrame) {
  auto* tint = body->AddComponent<Tint>();
  auto* glow = body->AddComponent<Glow>();
  auto clip = std::make_shared<AnimationClip>("fade");
  clip->AddColorKeys("Body", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}});
  clip->AddFloatCurve("Body", "_Glow", AnimationCurve({{0, 0}, {1, 2}}));
  Animate(SingleState(clip));

  // A quarter of the way from opaque red to transparent blue gives red 0.75, blue 0.25 and alpha
  // 0.75; the float reaches a quarter of 2. At 60 frames a second this is 15 frames, hence 15
  // writes and not 60.
  tw.StepSeconds(0.25f);
  EXPECT_EQ(tint->writes.size(), 15u);  // four channels, one colour written per frame
  EXPECT_NEAR(tint->color.r, 0.75f, 0.01f);
  EXPECT_NEAR(tint->color.g, 0.0f, 0.01f);
  EXPECT_NEAR(tint->color.b, 0.25f, 0.01f);
  EXPECT_NEAR(tint->color.a, 0.75f, 0.01f);
  EXPECT_NEAR(glow->glow, 0.5f, 0.01f);
  tw.StepSeconds(1.0f);
  EXPECT_EQ(tint->color, (Color{0, 0, 1, 0}));
  EXPECT_FLOAT_EQ(glow->glow, 2);
}

TEST_F(AnimatorTest, AlphaOnlyCurveKeepsTheOtherChannels) {
  auto* tint = body->AddComponent<Tint>();
  auto clip = std::make_shared<AnimationClip>("alpha");
  // The colour is written as a whole, so the channels without a curve have to be read from the
  // target first, or they would lose their 0.5.
  clip->AddCurve("Body", AnimProperty::ColorA, AnimationCurve({{0, 1}, {1, 0}}));
  Animate(SingleState(clip));
  tw.StepSeconds(0.5f);
  EXPECT_NEAR(tint->color.a, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(tint->color.r, 0.5f);
  EXPECT_FLOAT_EQ(tint->color.b, 0.5f);
}

TEST_F(AnimatorTest, MissingTargetIsReportedOnceAndTheRestStillPlays) {
  auto clip = std::make_shared<AnimationClip>("partly");
  // The two curves that cannot bind come before the good one, so a binding pass that stopped at
  // the first failure would leave Body still.
  clip->AddCurve("Nobody/Here", AnimProperty::LocalPositionX, AnimationCurve({{0, 0}, {1, 5}}));
  clip->AddCurve("Body", AnimProperty::AnchoredPositionX, AnimationCurve({{0, 0}, {1, 5}}));  // not a rect
  clip->AddCurve("Body", AnimProperty::LocalPositionX, AnimationCurve({{0, 0}, {1, 5}}));
  Animate(SingleState(clip));
  tw.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(BodyPos().x, 5);
  // The clip ran for 60 frames, so a report on every frame would show up as a much higher count.
  EXPECT_EQ(tw.log().Count("no object at path 'Nobody/Here'"), 1);
  EXPECT_EQ(tw.log().Count("anchoredPosition.x needs an interface element"), 1);
}

// --- events -------------------------------------------------------------------------------

TEST(AnimatorEvents, FireExactlyOncePerPassWhateverTheFrameStep) {
  // 0.25 s lands exactly on the events, while 0.3 s steps over them: 0.5 is crossed between 0.3
  // and 0.6, and the end between 0.9 and 1.2.
  for (float frame : {1.0f / 60, 0.1f, 0.25f, 0.3f}) {
    // A new world for each frame length starts the clock and the log of events from zero.
    engine::testing::TestWorld w;
    GameObject* go = GameObject::Create("Clock");
    auto* log = go->AddComponent<EventLog>();
    auto clip = std::make_shared<AnimationClip>("tick", 1.0f);
    clip->AddEvent(0, "Start").AddEvent(0.5f, "Half").AddEvent(1.0f, "End");
    go->AddComponent<Animator>(SingleState(clip));
    // Runs twice the clip's length, so an event repeated after the end would be caught.
    w.StepSeconds(2.0f, frame);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Start", "Half", "End"})) << "frame " << frame;
  }
}

TEST(AnimatorEvents, LoopingClipRaisesThemOnEveryPass) {
  for (float frame : {1.0f / 60, 0.3f}) {
    engine::testing::TestWorld w;
    GameObject* go = GameObject::Create("Loop");
    auto* log = go->AddComponent<EventLog>();
    auto clip = std::make_shared<AnimationClip>("spin", 1.0f, true);
    clip->AddEvent(0, "Begin").AddEvent(0.5f, "Half");
    auto* anim = go->AddComponent<Animator>(SingleState(clip));
    // The half marks at 0.5, 1.5 and 2.5 s are passed but 3.5 is not, which makes three against
    // four beginnings.
    w.StepSeconds(3.3f, frame);  // passes start at 0, 1, 2 and 3
    EXPECT_EQ(log->Count("Begin"), 4) << "frame " << frame;
    EXPECT_EQ(log->Count("Half"), 3) << "frame " << frame;
    // Normalized time keeps counting through the loops; the whole part is the number of finished
    // passes.
    EXPECT_NEAR(anim->normalizedTime(), 3.3f, 0.01f);
  }
}

TEST_F(AnimatorTest, HandlersByNameAndUnknownEventsAreReported) {
  // A separate object without an EventLog; on the root, the log would accept every event and none
  // would be unknown.
  GameObject* go = GameObject::Create("Quiet");
  auto clip = std::make_shared<AnimationClip>("beeps", 1.0f, true);
  clip->AddEvent(0.5f, "Beep").AddEvent(0.6f, "Nobody");
  auto* anim = go->AddComponent<Animator>(SingleState(clip));
  // Added after the Animator exists: the clip is shared, and the event still fires.
  clip->AddEvent(0.7f, "Boom");
  int beeps = 0;
  anim->SetEventHandler("Beep", [&] { ++beeps; });
  // Throws on each pass, at 0.7 and 1.7 s. The second Beep at 1.5 s comes after the first throw
  // and shows that play goes on.
  anim->SetEventHandler("Boom", [] { throw std::runtime_error("boom"); });
  tw.StepSeconds(2.0f);
  EXPECT_EQ(beeps, 2);  // a handler that throws is logged and play carries on
  EXPECT_EQ(tw.log().Count("boom (in animation event 'Boom' on 'Quiet')"), 2);
  // Raised on both passes but reported once, so a looping clip does not flood the log.
  EXPECT_EQ(tw.log().Count("animation event 'Nobody' has no receiver"), 1);
}

TEST_F(AnimatorTest, HandlerThatDestroysTheObjectEndsItsEventsQuietly) {
  auto clip = std::make_shared<AnimationClip>("poof", 1.0f);
  // One Later shares its time with Vanish and follows it, the other comes afterwards; neither may
  // run once the object is gone.
  clip->AddEvent(0.5f, "Vanish").AddEvent(0.5f, "Later").AddEvent(0.8f, "Later");
  Animator* anim = Animate(SingleState(clip));
  int later = 0;
  // Destroys the Animator in the middle of its own event delivery, so after the handler returns it
  // must not touch its own state again.
  anim->SetEventHandler("Vanish", [this] { DestroyImmediate(root); });
  anim->SetEventHandler("Later", [&] { ++later; });
  // A Ref turns false when its object is destroyed, while the plain pointer would be left
  // dangling.
  Ref<GameObject> child = body;
  tw.StepSeconds(1.0f);
  EXPECT_FALSE(child);
  EXPECT_EQ(later, 0);
  // Leaving out the first letter matches the word with or without a capital.
  EXPECT_EQ(tw.log().Count("xception"), 0);
}

// --- state machine ------------------------------------------------------------------------

ControllerPtr IdleJump(ClipPtr jump) {
  auto idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", idle);
  c->AddState("Jump", std::move(jump));
  // The last argument is the trigger, which here has the same name as the target state.
  c->AddTransition("Idle", "Jump", "Jump");
  // Taken when the jump clip ends, without a trigger.
  c->AddExitTransition("Jump", "Idle");
  return c;
}

// Stands for game code that starts a clip from its Update.
struct PlayOnFrame : Component {
  Ref<Animator> animator;
  long long frame = 0;
  void Update() override {
    // Play is called while the frame is still running, before the Animator has sampled it; the
    // animation must not count that frame's length as already played.
    if (Time().frameCount() == frame) animator->Play("Jump");
  }
};

TEST_F(AnimatorTest, StateEnteredDuringAFrameStartsAtThatFramesTime) {
  auto jump = std::make_shared<AnimationClip>("jump", 0.5f);
  jump->AddEvent(0, "TakeOff").AddEvent(0.5f, "Land");
  Animator* anim = Animate(IdleJump(jump));
  auto* player = GameObject::Create("Game")->AddComponent<PlayOnFrame>();
  player->animator = anim;
  player->frame = 10;
  tw.Step(60);
  ASSERT_EQ(events->times.size(), 2u);
  // Frame 10 is at about 0.1667 s, so the landing is due at 0.6667 s. The tolerance is far below
  // one frame of 0.0167 s, so a start that is one frame off fails.
  double start = 10 * engine::testing::TestWorld::kFrame;
  EXPECT_NEAR(events->times[0], start, 1e-4);
  EXPECT_NEAR(events->times[1], start + 0.5, 1e-4);  // a 0.5 s clip lasts 0.5 s
}

TEST_F(AnimatorTest, TriggerSwitchesStateInTheSameFrameAndIsUsedUp) {
  auto jump = std::make_shared<AnimationClip>("jump");
  jump->AddLocalPositionKeys("Body", {{0, {0, 0, 0}}, {0.5f, {0, 3, 0}}});
  jump->AddEvent(0, "TakeOff");
  Animator* anim = Animate(IdleJump(jump));
  tw.Step(5);
  EXPECT_EQ(anim->currentStateName(), "Idle");

  anim->SetTrigger("Jump");
  tw.Step();
  EXPECT_TRUE(anim->IsInState("Jump"));
  EXPECT_FALSE(anim->IsInTransition());
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);  // entered at this frame's time
  EXPECT_EQ(events->Count("TakeOff"), 1);
  // Triggers can be read like bools; false means that the transition has used it up.
  EXPECT_FALSE(anim->GetBool("Jump"));

  // 0.6 s covers the 0.5 s jump and its return to idle. A trigger left pending would start a
  // second jump.
  tw.StepSeconds(0.6f);  // the jump ends and goes back to idle, with no trigger pending
  EXPECT_EQ(anim->currentStateName(), "Idle");
  tw.Step(5);
  EXPECT_EQ(anim->currentStateName(), "Idle");

  anim->SetTrigger("Jump");
  // Cancels the trigger before a frame has looked at it, so no transition may follow.
  anim->ResetTrigger("Jump");
  tw.Step();
  EXPECT_EQ(anim->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ParametersGateTransitionsAndAnyStateWins) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Speed", AnimatorParameterType::Float);
  c->AddParameter("Sad", AnimatorParameterType::Bool);
  c->AddState("Walk", std::make_shared<AnimationClip>("walk", 1.0f, true));
  c->AddState("Run", std::make_shared<AnimationClip>("run", 1.0f, true));
  c->AddState("Cry");
  // The comparison is strict: a speed of exactly 2 stays in Walk, and 3 moves on to Run.
  c->AddTransition("Walk", AnimatorTransition{"Run"}.When("Speed", AnimatorConditionMode::Greater, 2));
  c->AddTransition("Run", AnimatorTransition{"Walk"}.When("Speed", AnimatorConditionMode::Less, 2));
  c->AddAnyStateTransition(AnimatorTransition{"Cry"}.When("Sad"));
  Animator* anim = Animate(c);

  anim->SetFloat("Speed", 2);
  tw.Step();
  EXPECT_EQ(anim->currentStateName(), "Walk");
  anim->SetFloat("Speed", 3);
  tw.Step();
  EXPECT_EQ(anim->currentStateName(), "Run");
  anim->SetFloat("Speed", 1);
  tw.Step();
  EXPECT_EQ(anim->currentStateName(), "Walk");
  anim->SetBool("Sad", true);
  // Now the way from Walk to Run is open as well as the one to Cry, so the result shows which is
  // tried first.
  anim->SetFloat("Speed", 3);
  tw.Step();
  EXPECT_EQ(anim->currentStateName(), "Cry");
  tw.Step(3);  // the bool stays set, yet Cry is not restarted on every frame
  // Cry was entered with time 0 in the previous step, so three more frames give three frame
  // lengths; a restart on every frame would keep it near 0.
  EXPECT_NEAR(anim->stateTime(), 3 * engine::testing::TestWorld::kFrame, 1e-5);
}

TEST_F(AnimatorTest, PlayJumpsAndRestartsAndUnknownStatesAreLogged) {
  auto jump = std::make_shared<AnimationClip>("jump", 1.0f);
  jump->AddEvent(0, "TakeOff");
  Animator* anim = Animate(IdleJump(jump));
  anim->Play("Jump");
  tw.StepSeconds(0.5f);
  anim->Play("Jump");
  tw.Step();
  EXPECT_EQ(events->Count("TakeOff"), 2);
  // Play was called between frames, so the next step moves the restarted clip on by one frame,
  // unlike a trigger, which enters its state at time 0 within the step.
  EXPECT_NEAR(anim->stateTime(), engine::testing::TestWorld::kFrame, 1e-5);  // started over
  anim->Play("Fly");
  // A wrong name must leave the running state untouched.
  EXPECT_EQ(anim->currentStateName(), "Jump");
  EXPECT_TRUE(tw.log().Contains("no state 'Fly' to play"));
}

TEST_F(AnimatorTest, ReenablingStartsAgainFromTheEntryState) {
  Animator* anim = Animate(IdleJump(std::make_shared<AnimationClip>("jump", 1.0f)));
  anim->Play("Jump");
  tw.Step();
  // Switching the object off drops the current state, so switching it on begins again at the entry
  // state.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(anim->currentStateName(), "Idle");

  // With this set the state survives. The second half disables the component alone and leaves the
  // object active.
  anim->SetKeepStateOnDisable(true);
  anim->Play("Jump");
  tw.Step();
  anim->SetEnabled(false);
  anim->SetEnabled(true);
  EXPECT_EQ(anim->currentStateName(), "Jump");
}

// The scene-change curtain: closing drops the panel over the screen with events at its
// start, halfway and end, stays covered until told to open, then lifts it away.
struct CurtainTest : ::testing::Test {
  engine::testing::TestWorld tw;
  GameObject* curtain = GameObject::Create("Curtain", nullptr, true);
  // The last argument gives the object a rect, which the anchored position keys and the cast in
  // PanelY depend on.
  GameObject* panel = GameObject::Create("Panel", &curtain->transform(), true);
  EventLog* events = curtain->AddComponent<EventLog>();
  Animator* anim = nullptr;

  void SetUp() override {
    auto closing = std::make_shared<AnimationClip>("closing", 0.5f);
    closing->AddAnchoredPositionKeys("Panel", {{0, {0, 1920}}, {0.5f, {0, 0}}});
    closing->AddEvent(0, "OnCloseStart").AddEvent(0.25f, "OnHalfClosed").AddEvent(0.5f, "OnClosed");
    // Loops over a single key, so the panel is held at 0 for as long as the screen stays covered.
    auto covered = std::make_shared<AnimationClip>("covered", 1.0f, true);
    covered->AddAnchoredPositionKeys("Panel", {{0, {0, 0}}});
    auto opening = std::make_shared<AnimationClip>("opening", 0.5f);
    opening->AddAnchoredPositionKeys("Panel", {{0, {0, 0}}, {0.5f, {0, 1920}}});
    opening->AddEvent(0.5f, "OnOpened");

    auto c = std::make_shared<AnimatorController>();
    // Added first, so the curtain starts closing by itself when nothing calls Play.
    c->AddState("Closing", closing);
    c->AddState("Covered", covered);
    c->AddState("Opening", opening);
    // Has no clip, so nothing moves the panel and it stays where the opening left it.
    c->AddState("Open");
    c->AddExitTransition("Closing", "Covered");
    c->AddTransition("Covered", "Opening", "Open");
    c->AddExitTransition("Opening", "Open");
    anim = curtain->AddComponent<Animator>(c);
  }
  // The static cast is valid only because the panel was created with a rect.
  float PanelY() const { return static_cast<RectTransform&>(panel->transform()).anchoredPosition().y; }
};

TEST_F(CurtainTest, ClosingChainsIntoCoveredOnTimeWithEachEventOnce) {
  for (float frame : {1.0f / 60, 0.2f, 0.3f}) {
    anim->Play("Closing");
    // Clearing after Play works because Play only selects the state; the event at time 0 is raised
    // by the next step.
    events->calls.clear();
    double start = tw.time();
    // With 0.3 s frames the clip's end at 0.5 s falls inside the second frame, and the remaining
    // 0.1 s must go to the covered state. With 0.2 s frames it falls inside the third.
    tw.StepSeconds(0.6f, frame);
    EXPECT_EQ(anim->currentStateName(), "Covered") << "frame " << frame;
    EXPECT_FLOAT_EQ(PanelY(), 0) << "frame " << frame;
    EXPECT_EQ(events->calls, (std::vector<std::string>{"OnCloseStart", "OnHalfClosed", "OnClosed"}));
    // Time left over from the frame that ended the clip went on in the covered state.
    EXPECT_NEAR(anim->stateTime(), tw.time() - start - 0.5, 1e-4) << "frame " << frame;
  }
}

TEST_F(CurtainTest, RunsOnRealTimeWhileTheGameIsPausedThenOpensOnTrigger) {
  anim->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // Game time stands still from here on, so movement can come only from the unscaled clock.
  tw.clock().SetTimeScale(0);
  tw.StepSeconds(0.25f);
  // A quarter second is half of the closing clip, so the panel is halfway down from 1920.
  EXPECT_NEAR(PanelY(), 960, 1);
  EXPECT_EQ(events->Count("OnHalfClosed"), 1);
  tw.StepSeconds(2.0f);
  EXPECT_EQ(anim->currentStateName(), "Covered");

  anim->SetTrigger("Open");
  // One of the 15 frames goes on entering the state at time 0, so the clip has played about 0.233
  // s and the panel is near 896, not 960.
  tw.StepSeconds(0.25f);
  EXPECT_EQ(anim->currentStateName(), "Opening");
  // The trigger was taken on the first of those frames, at that frame's time.
  EXPECT_NEAR(PanelY(), (0.25f - engine::testing::TestWorld::kFrame) / 0.5f * 1920, 2);
  tw.StepSeconds(0.3f);
  EXPECT_EQ(anim->currentStateName(), "Open");
  EXPECT_FLOAT_EQ(PanelY(), 1920);
  EXPECT_EQ(events->Count("OnOpened"), 1);

  anim->SetUpdateMode(AnimatorUpdateMode::Normal);
  anim->Play("Closing");
  // A full second of real time is twice the clip's length, yet in normal mode the clip stays on
  // its first key, at 1920.
  tw.StepSeconds(1.0f);
  EXPECT_EQ(anim->currentStateName(), "Closing");  // game time is frozen
  EXPECT_FLOAT_EQ(PanelY(), 1920);
}

}  // namespace
