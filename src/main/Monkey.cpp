/*
 * Plays the app at random for a set stretch of simulated time, then steers it back to the home
 * screen. Play repeats Act until the frame budget is spent or the app asks to quit, and Act picks
 * one gesture, key press or pause by a weighted roll. Wait is the one place that steps the host
 * and counts frames, so each gesture is a series of finger or key calls with waits between them.
 * The random draws share one generator, so adding, dropping or reordering a draw changes what a
 * seed plays from there on.
 */
#include "Monkey.h"

#include <cstdio>
#include <vector>

#include "ScreenPoint.h"
#include "app/shell/GameScreenHandler.h"
#include "app/shell/SelectionScreenHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Services.h"
#include "engine/testing/ScriptRunner.h"
#include "engine/ui/Selectable.h"

namespace wendrix {

namespace {
constexpr int kGameScene = 3;
constexpr double kFramesPerSecond = 60;
// After this long in one game the monkey leans on the back button.
constexpr double kPlayBeforeBackSeconds = 40;
// Going home: a curtain closes and opens between screens in well under this many frames.
constexpr int kSettleFrames = 300;
// Each attempt is followed by kSettleFrames, so going home may take about 12 * 300 = 3600 frames,
// a minute of simulated time, on top of the time played.
constexpr int kHomeAttempts = 12;

std::string Describe(engine::Vec2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}
}  // namespace

void Monkey::Play(double seconds) {
  // Counted from the current frame, so a second call gets its full length too: 2.5 seconds adds
  // 150 frames. The end is tested between actions, so the last action may run a little past it.
  long long end = _frames + static_cast<long long>(seconds * kFramesPerSecond);
  Say("Monkey: playing for " + std::to_string(static_cast<int>(seconds)) + " s");
  while (_frames < end && !_host.world().quitRequested()) Act();
  GoHome();
  Say("Monkey: done after " + std::to_string(_frames) + " frames");
}

void Monkey::Act() {
  // Kept to one game but outside it: no random action is drawn. Without a selection screen there
  // is nothing to choose from yet, so this only waits and the next Act tries again.
  if (!_game.empty() && !InAGame()) {
    if (auto* list = SelectionScreenHandler::instance(); list && !_host.world().quitRequested()) {
      Say("Monkey: back into " + _game);
      list->ChooseGame(_game);
    }
    Wait(150);  // the curtain closes and the game screen opens
    return;
  }
  // The clock starts at the first Act that finds a game open and is cleared once outside. After 40
  // s (2400 frames) each Act has a 0.3 chance of going back, so the exit does not fall on a fixed
  // frame. If the press fails to leave the game, the clock keeps running and later Acts try again.
  if (InAGame() && _game.empty()) {
    if (_enteredGameAt < 0) _enteredGameAt = _frames;
    double played = static_cast<double>(_frames - _enteredGameAt) / kFramesPerSecond;
    if (played > kPlayBeforeBackSeconds && Chance(0.3)) {
      Back();
      return;
    }
  } else {
    _enteredGameAt = -1;
  }
  std::uniform_int_distribution<int> pick(0, 99);
  // The bounds are cumulative: 55% tap an object, 10% tap anywhere, 13% drag, 6% long press, 6%
  // several fingers, 5% keys, 2% back, 3% idle. A roll of 80 passes 78 but not 84, so it is a long
  // press.
  int roll = pick(_random);
  if (roll < 55) {
    TapSomething();
  } else if (roll < 65) {
    engine::Vec2 p = AnyPoint();
    TapAt(p, "anywhere");
  } else if (roll < 78) {
    engine::Vec2 from = AnyPoint(), to = AnyPoint();
    int frames = Between(3, 40);
    Say("Monkey: drag " + Describe(from) + " to " + Describe(to) + " over " + std::to_string(frames) + " frames");
    Drag(from, to, frames, 0);
  } else if (roll < 84) {
    LongPress();
  } else if (roll < 90) {
    ManyFingers();
  } else if (roll < 95) {
    MashKeys();
  } else if (roll < 97) {
    Back();
  } else {
    Wait(Between(10, 90));
  }
  Wait(Between(1, 20));
}

void Monkey::TapSomething() {
  // Collected afresh for each tap and used before the next step, so the pointers do not outlive a
  // frame. An object with both a selectable and a collider is listed twice and is twice as likely
  // to be hit.
  std::vector<engine::GameObject*> targets;
  engine::World& world = _host.world();
  for (auto* s : world.FindObjectsOfType<engine::Selectable>())
    if (s->isActiveAndEnabled() && s->IsInteractable()) targets.push_back(&s->gameObject());
  for (auto* c : world.FindObjectsOfType<engine::Collider2D>())
    if (c->isActiveAndEnabled()) targets.push_back(&c->gameObject());
  if (targets.empty()) {
    TapAt(AnyPoint(), "anywhere");
    return;
  }
  engine::GameObject* target = targets[static_cast<std::size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
  engine::Vec2 at = ScreenPointOf(*target);
  TapAt(at, target->name());
}

void Monkey::TapAt(engine::Vec2 at, const std::string& what) {
  Say("Monkey: tap " + what + " " + Describe(at));
  // Press and release are separated by a stepped frame, so the app sees the finger down for one
  // whole frame.
  _host.FingerDown(0, at);
  Wait(1);
  _host.FingerUp(0);
  Wait(1);
}

void Monkey::Drag(engine::Vec2 from, engine::Vec2 to, int frames, int finger) {
  _host.FingerDown(finger, from);
  Wait(1);
  // Starts at 1 because the finger is already down at the start point. With 4 frames t runs 0.25,
  // 0.5, 0.75, 1, so the finger reaches the end point before it lifts.
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    _host.FingerMove(finger, from + (to - from) * t);
    Wait(1);
  }
  _host.FingerUp(finger);
  Wait(1);
}

void Monkey::LongPress() {
  engine::Vec2 at = AnyPoint();
  int frames = Between(40, 150);
  Say("Monkey: long press " + Describe(at) + " for " + std::to_string(frames) + " frames");
  _host.FingerDown(0, at);
  Wait(frames);
  _host.FingerUp(0);
  Wait(1);
}

void Monkey::ManyFingers() {
  int fingers = Between(2, 4);
  Say("Monkey: " + std::to_string(fingers) + " fingers at once");
  std::vector<engine::Vec2> at;
  // Finger ids are also the indexes into the position list. The fingers go down without a step
  // between them, so they land in the same frame.
  for (int f = 0; f < fingers; ++f) {
    at.push_back(AnyPoint());
    _host.FingerDown(f, at.back());
  }
  Wait(1);
  int frames = Between(2, 30);
  for (int i = 0; i < frames; ++i) {
    for (int f = 0; f < fingers; ++f) {
      // Each finger wanders up to 12 pixels per axis a frame from its last position. Nothing
      // clamps it, so it can drift past the screen's edge.
      at[static_cast<std::size_t>(f)] += engine::Vec2{static_cast<float>(Between(-12, 12)), static_cast<float>(Between(-12, 12))};
      _host.FingerMove(f, at[static_cast<std::size_t>(f)]);
    }
    Wait(1);
  }
  for (int f = fingers - 1; f >= 0; --f) _host.FingerUp(f);
  Wait(1);
}

void Monkey::MashKeys() {
  int keys = Between(3, 12);
  Say("Monkey: mashes " + std::to_string(keys) + " keys");
  for (int i = 0; i < keys; ++i) {
    // Every key but Escape (the back key has its own action) and F11 (the window's).
    auto key = static_cast<engine::KeyCode>(Between(static_cast<int>(engine::KeyCode::Space), engine::kKeyCodeCount - 1));
    if (key == engine::KeyCode::F11) key = engine::KeyCode::Space;
    engine::Input::InjectKey(key, true);
    Wait(1);
    engine::Input::InjectKey(key, false);
  }
  Wait(1);
}

void Monkey::Back() {
  // The frame's back button when one shows, else the back key.
  if (auto at = ScreenPointOf("BackButton")) {
    TapAt(*at, "BackButton");
    return;
  }
  Say("Monkey: back key");
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  Wait(2);
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  Wait(1);
}

void Monkey::GoHome() {
  Say("Monkey: going back to the home screen");
  // One control is pressed per attempt, and the screen is looked at afresh after the wait, since
  // each press may open another screen. Home is any scene but the game's that has a PlayButton.
  for (int attempt = 0; attempt < kHomeAttempts && !_host.world().quitRequested(); ++attempt) {
    if (!InAGame() && ScreenPointOf("PlayButton")) {
      Say("Monkey: on the home screen");
      Wait(kSettleFrames);
      return;
    }
    // A panel or the parental gate first (its close button), then out of a game to the
    // selection screen, whose back button leads home.
    if (auto close = ScreenPointOf("CloseButton"))
      TapAt(*close, "CloseButton");
    else if (auto back = ScreenPointOf("BackButton"))
      TapAt(*back, "BackButton");
    else if (auto* game = InAGame() ? GameScreenHandler::Instance() : nullptr)
      LeaveGame(*game);
    else
      Back();
    Wait(kSettleFrames);
  }
  Say("Monkey: did not find the way back to the home screen");
}

// Some games hide their back button for a while (a call in progress); a parent leaving
// then does what the button would.
void Monkey::LeaveGame(GameScreenHandler& game) {
  Say("Monkey: leaves the game as its back button would");
  game.OnBackButtonClick();
}

void Monkey::Wait(int frames) {
  for (int i = 0; i < frames && !_host.world().quitRequested(); ++i) {
    _host.Step();
    ++_frames;
  }
}

bool Monkey::InAGame() const { return engine::SceneManager::GetActiveScene().buildIndex() == kGameScene; }

engine::Vec2 Monkey::AnyPoint() {
  const auto& screen = engine::platform::Services::Display();
  // Braces evaluate left to right, so x is drawn before y whatever the compiler, which a replay by
  // seed relies on.
  return {static_cast<float>(Between(0, screen.Width() - 1)), static_cast<float>(Between(0, screen.Height() - 1))};
}

bool Monkey::Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(_random) < p; }

int Monkey::Between(int low, int high) {
  // The distribution requires low <= high, so an empty range gives low. No random number is used
  // up in that case, nor when just one value is possible.
  if (high <= low) return low;
  return std::uniform_int_distribution<int>(low, high)(_random);
}

void Monkey::Say(const std::string& line) { engine::Log::Info(line); }

}  // namespace wendrix
