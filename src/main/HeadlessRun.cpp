/*
 * Plays a script, and then the monkey if asked, by ticking the world a fixed kFrame per step with
 * no real-time wait. Exit codes are 2 when the script fails to load, 1 when the runtime is not ok
 * and 0 otherwise.
 */
#include "HeadlessRun.h"

#include <cstdio>

#include "AppHost.h"
#include "Runtime.h"
#include "StopSignals.h"
#include "engine/core/Log.h"
#include "engine/testing/ScriptRunner.h"

namespace wendrix {

int RunHeadless(const Options& options) {
  std::vector<engine::testing::ScriptCommand> script;
  if (!options.script.empty()) {
    auto loaded = engine::testing::LoadScript(options.script);
    if (!loaded) return 2;
    script = std::move(*loaded);
  }
  engine::Log::SetEchoToStderr(false);
  engine::Clock* clock = nullptr;
  // clock is captured by reference, so lines logged while the runtime starts carry 0.000 and later
  // ones the world's time.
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
      AppHost host(rt, [&rt] { rt.world().Tick(engine::testing::ScriptRunner::kFrame); });
      RunScriptAndMonkey(options, script, host);
    }
    // Cleared before the closing brace destroys rt, so lines logged during teardown don't read a
    // dead clock.
    clock = nullptr;
  }
  engine::Log::Lines().Remove(sub);
  engine::Log::SetEchoToStderr(true);
  return code;
}

}  // namespace wendrix
