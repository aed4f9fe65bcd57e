#pragma once
// Runs a parsed script against a world stepped at 60 frames per second. What a command
// does to input, the screen and the output is the host's business, so tests and the
// `wendrix --headless` executable share this loop.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/Script.h"
#include "engine/testing/TestWorld.h"

namespace engine::testing {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void Step() = 0;  // one frame
  // Screen point (origin bottom left) of the centre of the first active object NAME, if any.
  virtual std::optional<Vec2> LocateObject(const std::string& name) = 0;
  virtual void FingerDown(int finger, Vec2 screen) = 0;
  virtual void FingerMove(int finger, Vec2 screen) = 0;
  virtual void FingerUp(int finger) = 0;
  virtual bool Screenshot(const std::string& file) = 0;
  virtual void Print(const std::string& line) = 0;
  virtual World& world() = 0;
};

class ScriptRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  explicit ScriptRunner(ScriptHost& host) : _host(host) {}
  void Run(const std::vector<ScriptCommand>& script);
  void Execute(const ScriptCommand& c);

 private:
  std::optional<Vec2> Resolve(const ScriptPlace& p, int line);
  void Glide(Vec2 from, Vec2 to, float seconds, int finger);
  void StepSeconds(float seconds);
  void Step();
  void MarkCpu();
  ScriptHost& _host;
  // The open cpu-mark: process CPU seconds (every thread, a software rasteriser's too) and
  // frames stepped when it was set.
  std::optional<double> _markCpu;
  std::chrono::steady_clock::time_point _markWall;  // when the open mark began
  long long _frames = 0, _markFrames = 0;
};

}  // namespace engine::testing
