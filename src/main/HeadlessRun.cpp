#include "HeadlessRun.h"

#include <cstdio>

#include "Runtime.h"
#include "Monkey.h"
#include "ScreenPoint.h"
#include "StopSignals.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/ScriptRunner.h"

namespace wendrix {

namespace {
class Host : public engine::testing::ScriptHost {
 public:
  explicit Host(Runtime& rt) : _rt(rt) {}
  void Step() override {
    if (StopRequested() && !_rt.world().quitRequested()) {
      engine::Log::Info("Stopping: asked to by a signal");
      _rt.world().RequestQuit();
    }
    // Once quitting, the rest of the script's frames are skipped rather than played.
    if (_rt.world().quitRequested()) return;
    _rt.world().Tick(engine::testing::ScriptRunner::kFrame);
  }
  std::optional<engine::Vec2> LocateObject(const std::string& name) override { return ScreenPointOf(name); }
  void FingerDown(int f, engine::Vec2 p) override { engine::Input::InjectDown(f, p); }
  void FingerMove(int f, engine::Vec2 p) override { engine::Input::InjectMove(f, p); }
  void FingerUp(int f) override { engine::Input::InjectUp(f); }
  bool Screenshot(const std::string& file) override {
    auto* r = engine::RenderSystem::Current();
    bool ok = r && r->Screenshot(file);
    if (ok) engine::Log::Info("Screenshot saved: " + file);
    return ok;
  }
  void Print(const std::string& line) override {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  engine::World& world() override { return _rt.world(); }

 private:
  Runtime& _rt;
};
}  // namespace

int RunHeadless(const Options& options) {
  std::vector<engine::testing::ScriptCommand> script;
  if (!options.script.empty()) {
    auto loaded = engine::testing::LoadScript(options.script);
    if (!loaded) return 2;
    script = std::move(*loaded);
  }
  engine::Log::SetEchoToStderr(false);
  engine::Clock* clock = nullptr;
  auto sub = engine::Log::Lines().Add([&clock](engine::LogLevel level, const std::string& text) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%.3f] ", clock ? clock->time() : 0.0);
    const char* tag = level == engine::LogLevel::Log ? "" : level == engine::LogLevel::Warning ? "Warning: " : "Error: ";
    std::fputs((stamp + std::string(tag) + text + "\n").c_str(), stdout);
    std::fflush(stdout);
  });
  int code = 0;
  {
    Runtime rt(options);
    if (!rt.ok()) {
      code = 1;
    } else {
      clock = &rt.world().clock();
      InstallStopSignals();
      Host host(rt);
      engine::testing::ScriptRunner runner(host);
      runner.Run(script);
      if (options.monkeySeconds > 0) {
        Monkey monkey(host, options.seed);
        if (!options.monkeyGame.empty()) monkey.KeepTo(options.monkeyGame);
        monkey.Play(options.monkeySeconds);
      }
    }
    clock = nullptr;
  }
  engine::Log::Lines().Remove(sub);
  engine::Log::SetEchoToStderr(true);
  return code;
}

}  // namespace wendrix
