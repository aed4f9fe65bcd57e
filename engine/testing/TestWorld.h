#pragma once
// The headless world that tests (and the headless runner) drive: a fresh engine world
// stepped at a fixed frame rate, with every log line captured.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {

struct LogLine {
  LogLevel level;
  std::string text;
  double time;  // game time when written
};

// Captures log lines for its lifetime.
class LogCapture {
 public:
  explicit LogCapture(const Clock* clock = nullptr, bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return _lines; }
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  // The texts of every line containing the fragment, in order.
  std::vector<std::string> Matching(const std::string& fragment) const;
  // Index of the first line containing the fragment at or after `from`, or -1.
  int IndexOf(const std::string& fragment, int from = 0) const;
  void Clear() { _lines.clear(); }

 private:
  const Clock* _clock;
  std::vector<LogLine> _lines;
  Event<LogLevel, const std::string&>::Id _sub;
};

class TestWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit TestWorld(unsigned seed = 12345);
  World& world() { return _world; }
  Clock& clock() { return _world.clock(); }
  LogCapture& log() { return _log; }

  void Step(int frames = 1, float frameSeconds = kFrame);
  // Steps whole frames until `seconds` of game time have passed (rounded to frames).
  void StepSeconds(float seconds, float frameSeconds = kFrame);
  double time() { return _world.clock().time(); }

 private:
  World _world;
  LogCapture _log;
};

}  // namespace engine::testing
