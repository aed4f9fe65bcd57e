/*
 * Gives scripts and the monkey one way to act on the app, whichever run owns it. Touches go
 * straight into the input system, while Step runs the frame callback supplied by the caller. A
 * stop signal becomes a world quit here, after which Step does nothing.
 */
#include "AppHost.h"

#include <cstdio>

#include "Monkey.h"
#include "Runtime.h"
#include "ScreenPoint.h"
#include "StopSignals.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace wendrix {

void AppHost::Step() {
  // Testing quitRequested as well keeps the log line and the request from repeating on later
  // Steps.
  if (StopRequested() && !_rt.world().quitRequested()) {
    engine::Log::Info("Stopping: asked to by a signal");
    _rt.world().RequestQuit();
  }
  // Once quitting, the rest of the script's frames are skipped rather than played.
  if (_rt.world().quitRequested()) return;
  _frame();
}

std::optional<engine::Vec2> AppHost::LocateObject(const std::string& name) { return ScreenPointOf(name); }
void AppHost::FingerDown(int f, engine::Vec2 p) { engine::Input::InjectDown(f, p); }
void AppHost::FingerMove(int f, engine::Vec2 p) { engine::Input::InjectMove(f, p); }
void AppHost::FingerUp(int f) { engine::Input::InjectUp(f); }

bool AppHost::Screenshot(const std::string& file) {
  auto* r = engine::RenderSystem::Current();
  // Without a current render system the result is false.
  bool ok = r && r->Screenshot(file);
  if (ok) engine::Log::Info("Screenshot saved: " + file);
  return ok;
}

void AppHost::Print(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

engine::World& AppHost::world() { return _rt.world(); }

void RunScriptAndMonkey(const Options& options, const std::vector<engine::testing::ScriptCommand>& script,
                        AppHost& host) {
  engine::testing::ScriptRunner runner(host);
  runner.Run(script);
  // Zero or negative seconds means no monkey; otherwise it carries on from the state the script
  // left.
  if (options.monkeySeconds <= 0) return;
  Monkey monkey(host, options.seed);
  if (!options.monkeyGame.empty()) monkey.KeepTo(options.monkeyGame);
  monkey.Play(options.monkeySeconds);
}

}  // namespace wendrix
