#pragma once
// The toddler as a test: seeded random play for a stretch of simulated time. Taps, drags,
// swipes, long presses, several fingers at once, the back key and keyboard mashing, biased
// toward what is on screen (buttons, tabs, list tiles, tappable world objects) so that it
// really enters games, tabs and panels, and toward the back button once it has played a
// game a while, so that it comes out again. Every action is logged ("Monkey: ..."), and
// the same seed on the same build plays the same actions, so a failing run replays.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Math.h"

namespace engine::testing {
class ScriptHost;
}
class GameScreenHandler;

namespace wendrix {

class Monkey {
 public:
  Monkey(engine::testing::ScriptHost& host, std::uint32_t seed) : _host(host), _random(seed) {}
  // Keeps to one game: whenever the monkey finds itself outside it (it may still press
  // back), it goes straight back in, and it never leans on the back button.
  void KeepTo(std::string game) { _game = std::move(game); }
  // Plays for `seconds` of simulated time (or until the app quits), then goes back to the
  // home screen and stays there a few seconds, as a toy handed back.
  void Play(double seconds);

 private:
  void Act();
  void TapSomething();
  void TapAt(engine::Vec2 at, const std::string& what);
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int finger);
  void LongPress();
  void ManyFingers();
  void MashKeys();
  void Back();
  void GoHome();
  void LeaveGame(GameScreenHandler& game);
  void Wait(int frames);
  bool InAGame() const;
  engine::Vec2 AnyPoint();
  bool Chance(double p);
  int Between(int low, int high);  // inclusive
  void Say(const std::string& line);

  engine::testing::ScriptHost& _host;
  std::mt19937 _random;
  long long _frames = 0;
  long long _enteredGameAt = -1;  // frame the current game screen was first seen
  std::string _game;              // the one game to play, or empty for all of them
};

}  // namespace wendrix
