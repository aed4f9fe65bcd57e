// Keys, their effects and the backing-track buttons, on small hand-made instruments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/games/music/IMusicalInstrumentKeyEffectHandler.h"
#include "app/games/music/MusicalInstrumentKeyHandler.h"
#include "app/games/music/MusicalInstrumentKeyMoveEffect.h"
#include "app/games/music/MusicalInstrumentKeyScaleDownEffect.h"
#include "app/games/music/MusicalInstrumentKeyScaleUpEffect.h"
#include "app/games/music/MusicalInstrumentsModeHandler.h"
#include "app/games/music/MusicalInstrumentsModeManager.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "tests/kit/GameTest.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;

// What every key of a row showed, in order: "A+" pressed, "A-" released.
std::vector<std::string>* gShown = nullptr;

// Sits on the same object as the key handler, so name() is the key's own name and one log can tell
// the keys of a row apart. It writes through gShown without a check, so keys may be touched only
// between SetUp and TearDown.
class RecordingEffect : public engine::Component, public IMusicalInstrumentKeyEffectHandler {
 public:
  void OnPressed() override { gShown->push_back(name() + "+"); }
  void OnReleased() override { gShown->push_back(name() + "-"); }
};

class InstrumentKeys : public gametest::GameTest {
 protected:
  std::vector<std::string> shown;
  PointerEventData finger;
  void SetUp() override {
    GameTest::SetUp();
    // gtest builds a new fixture object for each test, so the log starts empty every time.
    gShown = &shown;
  }
  void TearDown() override {
    // Cleared before the fixture dies, so the global never points at a destroyed vector.
    gShown = nullptr;
    GameTest::TearDown();
  }
  // Builds a key with no picture: these tests read the log alone. The effect sits beside the
  // handler on one object, which is how a press on the handler reaches it.
  MusicalInstrumentKeyHandler* RecordingKey(const std::string& name) {
    GameObject* key = GameObject::Create(name);
    key->AddComponent<MusicalInstrumentKeyHandler>();
    key->AddComponent<RecordingEffect>();
    return key->GetComponent<MusicalInstrumentKeyHandler>();
  }
  // A key whose picture (its first child) starts at `scale`.
  GameObject* PictureKey(float scale) {
    // The key stands at (1, 2), away from the origin, so a picture that returns to the key can be
    // told from one that returns to zero. No effect is added here; each test adds its own before
    // it steps the first frame.
    GameObject* key = GameObject::Create("Key");
    key->transform().SetPosition({1, 2, 0});
    GameObject* look = GameObject::Create("Look", &key->transform());
    look->transform().SetLocalScale({scale, scale, scale});
    look->AddComponent<engine::SpriteRenderer>();
    key->AddComponent<MusicalInstrumentKeyHandler>();
    return key;
  }
};

TEST_F(InstrumentKeys, AFingerSlidingAlongTheRowPlaysEachKeyItEntersAndReleasesEachItLeaves) {
  auto* a = RecordingKey("A");
  auto* b = RecordingKey("B");
  auto* c = RecordingKey("C");
  tw.Step();
  // The handlers are called directly, in the order a sliding finger would cause: the press lands
  // on A, B and C are only entered, and the lift arrives at C. A therefore has to be released by
  // the exit alone, and B has to sound without ever getting a press.
  a->OnPointerDown(finger);
  a->OnPointerExit(finger);
  b->OnPointerEnter(finger);
  b->OnPointerExit(finger);
  c->OnPointerEnter(finger);
  c->OnPointerUp(finger);
  EXPECT_EQ(shown, (std::vector<std::string>{"A+", "A-", "B+", "B-", "C+", "C-"}));
  EXPECT_FALSE(a->isKeyPressed() || b->isKeyPressed() || c->isKeyPressed());
}

TEST_F(InstrumentKeys, ASecondFingerOnAHeldKeyDoesNothingAndTheFirstToLeaveReleasesIt) {
  auto* a = RecordingKey("A");
  auto* b = RecordingKey("B");
  tw.Step();
  PointerEventData second;
  // A different id marks this as another finger than the default one.
  second.pointerId = 1;
  a->OnPointerDown(finger);
  b->OnPointerDown(second);  // two fingers, two keys: both sound
  // Must log nothing: the expected list holds a single "A+".
  a->OnPointerEnter(second);  // the second finger slides onto the held key
  b->OnPointerExit(second);
  // Releases A although the second finger is still on it, so the exit that follows finds the key
  // already up and must not add a second "A-".
  a->OnPointerUp(finger);
  a->OnPointerExit(second);  // already released
  EXPECT_EQ(shown, (std::vector<std::string>{"A+", "B+", "B-", "A-"}));
}

// Only end values are checked. A scale-up key that starts at 0.9 grows to 1.25 and rests at 1.0,
// not at the 0.9 it began with.
TEST_F(InstrumentKeys, EachEffectSettlesWhereItShouldAfterARelease) {
  struct Case {
    const char* effect;
    float startScale;
    float pressedScale;
    float restScale;
  };
  // A scale-down key rests at 0.8 after its first release whatever its picture's own scale.
  const Case cases[] = {{"scale down", 1.3f, 0.75f, 0.8f}, {"scale down", 0.6f, 0.75f, 0.8f},
                        {"scale up", 0.9f, 1.25f, 1.0f}};
  // Each case builds a new key. Those of earlier cases stay in the scene but get no more events.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.effect) + " from " + std::to_string(c.startScale));
    GameObject* key = PictureKey(c.startScale);
    // The text is compared through std::string, because == on two const char pointers would
    // compare addresses.
    if (std::string(c.effect) == "scale down")
      key->AddComponent<MusicalInstrumentKeyScaleDownEffect>();
    else
      key->AddComponent<MusicalInstrumentKeyScaleUpEffect>();
    tw.Step();
    auto* handler = key->GetComponent<MusicalInstrumentKeyHandler>();
    // The scale is read from the picture, the key's only child, and not from the key itself.
    engine::Transform& look = *key->transform().GetChild(0);
    handler->OnPointerDown(finger);
    // The wait has to cover the effect's whole change, since the next line expects the final
    // scale.
    tw.StepSeconds(0.2f);
    EXPECT_NEAR(look.localScale().x, c.pressedScale, 1e-3);
    handler->OnPointerUp(finger);
    tw.StepSeconds(0.2f);
    EXPECT_NEAR(look.localScale().x, c.restScale, 1e-3);
    EXPECT_NEAR(look.localScale().y, c.restScale, 1e-3);
  }
}

// The key stands at (1, 2) and the picture 0.3 to its right, at x 1.3. After a press and a release
// the picture is expected at x 1.0, the key's own place, and not back at 1.3.
TEST_F(InstrumentKeys, AMovedKeyComesBackToWhereTheKeyStoodAtItsFirstFrame) {
  GameObject* key = PictureKey(1);
  key->GetComponent<MusicalInstrumentKeyHandler>();
  // The move is set before the first step, so it is in place when the key has its first frame.
  key->AddComponent<MusicalInstrumentKeyMoveEffect>()->_moveFactor = {0, -0.5f, 0};
  // The picture sits off the key's centre; the effect works from the key's own position.
  key->transform().GetChild(0)->SetLocalPosition({0.3f, 0, 0});
  tw.Step();
  auto* handler = key->GetComponent<MusicalInstrumentKeyHandler>();
  engine::Transform& look = *key->transform().GetChild(0);
  handler->OnPointerDown(finger);
  tw.StepSeconds(0.2f);
  // The key's y of 2 plus the move of -0.5.
  EXPECT_NEAR(look.position().y, 1.5f, 1e-3);
  handler->OnPointerUp(finger);
  tw.StepSeconds(0.2f);
  EXPECT_NEAR(look.position().x, 1.0f, 1e-3);
  EXPECT_NEAR(look.position().y, 2.0f, 1e-3);
}

// Builds a row with the manager on the parent and two mode buttons as its children.
class InstrumentModes : public gametest::GameTest {
 protected:
  // Two separate clips, so the clip on the music source shows which mode started it.
  gametest::Clip beat = gametest::Tone("Beat", 2), waltz = gametest::Tone("Waltz", 2);
  MusicalInstrumentsModeHandler* first = nullptr;
  MusicalInstrumentsModeHandler* second = nullptr;
  MusicalInstrumentsModeManager* manager = nullptr;
  PointerEventData click;

  void Make(bool withDefault) {
    GameObject* row = GameObject::Create("Modes");
    manager = row->AddComponent<MusicalInstrumentsModeManager>();
    first = Button(*row, "First", beat);
    second = Button(*row, "Second", waltz);
    // Has to come before the step: the tests with a default expect its track to be playing as soon
    // as Make returns.
    if (withDefault) manager->_defaultKeyboardMode = first;
    tw.Step();
  }
  MusicalInstrumentsModeHandler* Button(GameObject& row, const std::string& name, gametest::Clip clip) {
    GameObject* go = GameObject::Create(name, &row.transform());
    // Tint reads the button's colour from this renderer and does not check for null.
    go->AddComponent<engine::SpriteRenderer>();
    auto* mode = go->AddComponent<MusicalInstrumentsModeHandler>();
    mode->_modeMusic = clip;
    return mode;
  }
  static engine::Color Tint(MusicalInstrumentsModeHandler* mode) {
    return mode->gameObject().GetComponent<engine::SpriteRenderer>()->color();
  }
};

TEST_F(InstrumentModes, TheDefaultModeStartsItsTrackAndClickingItAgainStopsIt) {
  Make(true);
  EXPECT_EQ(Tint(first), MusicalInstrumentsModeHandler::_activeColor);
  EXPECT_EQ(Tint(second), MusicalInstrumentsModeHandler::_inActiveColor);
  ASSERT_TRUE(MusicPlaying());
  EXPECT_EQ(sounds->bgSource()->clip(), beat);
  EXPECT_TRUE(sounds->bgSource()->loop());

  // A click on the mode that is already active switches it off: the music stops, the button goes
  // grey and the manager is left with no current mode.
  first->OnPointerClick(click);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(Tint(first), MusicalInstrumentsModeHandler::_inActiveColor);
  EXPECT_EQ(manager->currentKeyboardMode(), nullptr);
}

TEST_F(InstrumentModes, ClickingAnotherModeSwitchesTracksAndGreysThePreviousOne) {
  Make(true);
  // One click has to do both halves of the switch, so the old button's colour is checked as well
  // as the new one's.
  second->OnPointerClick(click);
  EXPECT_EQ(sounds->bgSource()->clip(), waltz);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(Tint(first), MusicalInstrumentsModeHandler::_inActiveColor);
  EXPECT_EQ(Tint(second), MusicalInstrumentsModeHandler::_activeColor);
  EXPECT_EQ(manager->currentKeyboardMode(), second);
}

TEST_F(InstrumentModes, WithoutADefaultEveryButtonStartsGreyAndNothingPlays) {
  Make(false);
  EXPECT_EQ(Tint(first), MusicalInstrumentsModeHandler::_inActiveColor);
  EXPECT_EQ(Tint(second), MusicalInstrumentsModeHandler::_inActiveColor);
  EXPECT_FALSE(MusicPlaying());
}

}  // namespace
