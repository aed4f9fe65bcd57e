/*
 * Plays a parsed script against a host, one command after another, turning each into finger
 * events, frames, prints or screenshots. Waits and gestures advance the host through Step, whose
 * frame count is also what the CPU marks divide by. A place that can't be resolved is logged and
 * its command skipped, while the rest of the script goes on.
 */
#include "engine/testing/ScriptRunner.h"

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/testing/Hierarchy.h"

namespace engine::testing {

namespace {
// User plus system time of the whole process, so work on other threads counts too and the result
// can exceed wall time.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
}  // namespace

// Quit is checked only between commands, so a long wait runs to its end first. A mark still open
// is closed even after a quit.
void ScriptRunner::Run(const std::vector<ScriptCommand>& script) {
  for (const auto& c : script) {
    Execute(c);
    if (_host.world().quitRequested()) break;
  }
  if (_markCpu) MarkCpu();
}

void ScriptRunner::Step() {
  _host.Step();
  ++_frames;
}

// Rounds to the nearest whole frame, so less than half a frame steps nothing.
void ScriptRunner::StepSeconds(float seconds) {
  int frames = static_cast<int>(std::lround(seconds / kFrame));
  for (int i = 0; i < frames; ++i) Step();
}

// Closes the open mark with a line for the benchmarks, and opens the next.
void ScriptRunner::MarkCpu() {
  double now = ProcessCpuSeconds();
  auto wallNow = std::chrono::steady_clock::now();
  long long frames = _frames - _markFrames;
  // The first mark has nothing to close, and two marks with no frame between them would divide by
  // zero; both just open a new mark.
  if (_markCpu && frames > 0) {
    const double wallMs = std::chrono::duration<double, std::milli>(wallNow - _markWall).count();
    char line[160];
    std::snprintf(line, sizeof line, "CPU: %.3f ms per frame over %lld frames, %.3f ms wall per frame",
                  (now - *_markCpu) * 1000 / static_cast<double>(frames), frames,
                  wallMs / static_cast<double>(frames));
    _host.Print(line);
  }
  _markCpu = now;
  _markWall = wallNow;
  _markFrames = _frames;
}

std::optional<Vec2> ScriptRunner::Resolve(const ScriptPlace& p, int line) {
  if (p.name.empty()) return p.point;
  if (auto at = _host.LocateObject(p.name)) return at;
  Log::Error("Script line " + std::to_string(line) + ": no active object named '" + p.name + "'");
  return std::nullopt;
}

void ScriptRunner::Glide(Vec2 from, Vec2 to, float seconds, int finger) {
  // At least one move, so even a zero-second glide reaches its end point. With 4 frames the moves
  // land at 0.25, 0.5, 0.75 and 1, and the press and release add 2 more steps.
  int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  _host.FingerDown(finger, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    _host.FingerMove(finger, Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  _host.FingerUp(finger);
  Step();
}

void ScriptRunner::Execute(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  switch (c.kind) {
    case K::Wait:
      StepSeconds(c.seconds);
      break;
    case K::Tap:
    case K::TapAt: {
      auto at = Resolve(c.from, c.line);
      if (!at) break;
      _host.FingerDown(0, *at);
      // Gives the press a frame of its own before the release.
      Step();
      _host.FingerUp(0);
      Step();
      break;
    }
    case K::Down:
      _host.FingerDown(c.finger, c.from.point);
      Step();
      break;
    case K::Move:
      _host.FingerMove(c.finger, c.from.point);
      Step();
      break;
    case K::Up:
      _host.FingerUp(c.finger);
      Step();
      break;
    case K::Drag:
    case K::Swipe: {
      auto a = Resolve(c.from, c.line);
      // Both ends are resolved before the check, so two bad names are both logged.
      auto b = Resolve(c.to, c.line);
      if (a && b) Glide(*a, *b, c.seconds, 0);
      break;
    }
    case K::Screenshot:
      if (!_host.Screenshot(c.file)) Log::Error("Script line " + std::to_string(c.line) + ": screenshot failed");
      break;
    case K::Tree:
      for (const auto& line : DumpHierarchy(_host.world())) _host.Print(line);
      break;
    case K::CpuMark:
      MarkCpu();
      break;
  }
}

}  // namespace engine::testing
