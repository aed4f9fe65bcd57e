/*
 * Collects log lines and drives a world in fixed time steps. LogCapture listens to the log for as
 * long as it lives, and its queries are case-sensitive substring searches over the lines in the
 * order they arrived. TestWorld ties the capture to its own clock and turns seconds into whole
 * ticks.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>
#include <cstdio>

namespace engine::testing {

LogCapture::LogCapture(const Clock* clock, bool echo) : _clock(clock) {
  // The callback holds `this`, so the destructor must remove it before the object goes.
  _sub = Log::Lines().Add([this](LogLevel level, const std::string& text) {
    _lines.push_back({level, text, _clock ? _clock->time() : 0.0});
  });
  Log::SetEchoToStderr(echo);
}

LogCapture::~LogCapture() {
  Log::Lines().Remove(_sub);
  // Turns the echo on whatever the setting was before this capture.
  Log::SetEchoToStderr(true);
}

bool LogCapture::Contains(const std::string& fragment) const { return IndexOf(fragment) >= 0; }

int LogCapture::Count(const std::string& fragment) const {
  int n = 0;
  for (auto& l : _lines)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

std::vector<std::string> LogCapture::Matching(const std::string& fragment) const {
  std::vector<std::string> out;
  for (auto& l : _lines)
    if (l.text.find(fragment) != std::string::npos) out.push_back(l.text);
  return out;
}

int LogCapture::IndexOf(const std::string& fragment, int from) const {
  // A negative `from` counts as 0, and one past the end gives -1.
  for (int i = std::max(0, from); i < static_cast<int>(_lines.size()); ++i)
    if (_lines[i].text.find(fragment) != std::string::npos) return i;
  return -1;
}

// `_world` is declared before `_log`, so the clock exists before the capture takes its address and
// outlives it.
TestWorld::TestWorld(unsigned seed) : _log(&_world.clock()) { Random::Shared().Seed(seed); }

void TestWorld::Step(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) _world.Tick(frameSeconds);
}

void TestWorld::StepSeconds(float seconds, float frameSeconds) {
  int frames = static_cast<int>(std::lround(seconds / frameSeconds));
  Step(frames, frameSeconds);
}

}  // namespace engine::testing
