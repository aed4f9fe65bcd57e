#include "DesktopRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "AppHost.h"
#include "Runtime.h"
#include "StopSignals.h"
#include "WindowLock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/FramePacer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Script.h"

namespace wendrix {

namespace {
// The refresh rate of the display the window is on; 0 when SDL does not know it.
int RefreshRateOf(SDL_Window* window) {
  int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// What the window loop learns from SDL's events between frames.
struct WindowState {
  bool exposed = false;  // the window's pixels were lost and must be drawn again
  bool displayChanged = false;
};

void HandleWindowEvent(const SDL_WindowEvent& e, SDL_Window* window, WindowState& state) {
  if (e.event == SDL_WINDOWEVENT_EXPOSED || e.event == SDL_WINDOWEVENT_RESTORED ||
      e.event == SDL_WINDOWEVENT_SHOWN)
    state.exposed = true;
  if (e.event == SDL_WINDOWEVENT_MOVED) state.displayChanged = true;
  if (e.event == SDL_WINDOWEVENT_SIZE_CHANGED && window) {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    SDL_GetWindowSize(window, &ww, &wh);
    engine::Input::SetScreenSize(pw, ph, ww, wh);
    engine::platform::Services::Display().SetSize(pw, ph);
    state.exposed = true;
  }
}

// Pumps SDL's events into the input system (the window keeps what is its own); the app
// quits through the world, so this never ends the loop by itself.
void PumpEvents(SDL_Window* window, WindowState& state) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window, window, state);
    if (ConsumeWindowEvent(window, e)) continue;
    engine::Input::HandleSdlEvent(e);
  }
}

bool Unseen(SDL_Window* window) {
  return window && (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// WENDRIX_RUN_SECONDS=N closes the window after N seconds and logs how many frames it
// presented: the pacing check and the window benchmarks run the real loop that way.
double RunSeconds() {
  const char* env = std::getenv("WENDRIX_RUN_SECONDS");
  return env ? std::atof(env) : 0.0;
}

// WENDRIX_STILL_AFTER=N stops the game's time after N seconds, so nothing on screen moves
// again: the window benchmark measures what the loop costs while the screen is static.
double StillAfter() {
  const char* env = std::getenv("WENDRIX_STILL_AFTER");
  return env ? std::atof(env) : 0.0;
}
}  // namespace

int RunDesktop(const Options& options) {
  std::vector<engine::testing::ScriptCommand> script;
  if (!options.script.empty()) {
    auto loaded = engine::testing::LoadScript(options.script);
    if (!loaded) return 2;
    script = std::move(*loaded);
  }
  Runtime rt(options);
  if (!rt.ok()) return 1;
  SDL_Window* window = rt.device() ? rt.device()->Window() : nullptr;
  auto& render = rt.world().GetSystem<engine::RenderSystem>();
  render.skipStillFrames = true;
  engine::FramePacer pacer(RefreshRateOf(window));
  using clock = std::chrono::steady_clock;
  auto start = clock::now(), last = start;
  auto seconds = [&](clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
  double runFor = RunSeconds(), stillAfter = StillAfter();
  WindowState state;
  long long frames = 0;
  InstallStopSignals();
  ApplyStartOptions(options);
  // One frame of the window: its events, the world's tick in real time, then the wait
  // the display's refresh asks for.
  auto frame = [&] {
    PumpEvents(window, state);
    KeepWindowMode(window);
    FollowWindowFocus(window, std::chrono::duration<double>(clock::now().time_since_epoch()).count());
    if (state.displayChanged) pacer.SetRefreshRate(RefreshRateOf(window));
    if (state.exposed) render.Invalidate();
    state.exposed = state.displayChanged = false;
    if (engine::platform::Services::Display().neverSleep()) SDL_DisableScreenSaver();
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    if (stillAfter > 0 && seconds(now) >= stillAfter) dt = 0;
    last = now;
    bool unseen = Unseen(window);
    render.suspended = unseen;
    // An unseen window keeps the game's time going at a slow beat and draws nothing.
    pacer.FrameStarted(seconds(now), unseen ? 10 : rt.world().clock().targetFrameRate());
    rt.world().Tick(dt);
    ++frames;
    double wait = pacer.WaitAt(seconds(clock::now()));
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  };
  auto over = [&] {
    return rt.world().quitRequested() || StopRequested() || (runFor > 0 && seconds(clock::now()) >= runFor);
  };
  if (!script.empty() || options.monkeySeconds > 0) {
    // A script or the monkey plays in the window in real time, then the window closes.
    AppHost host(rt, [&] {
      if (!over()) frame();
    });
    RunScriptAndMonkey(options, script, host);
  } else {
    while (!over()) frame();
  }
  if (runFor > 0 && rt.device())
    engine::Log::Info(
        "Window frames: " + std::to_string(frames) + " run, " + std::to_string(rt.device()->Stats().frames) +
        " presented, " + std::to_string(render.stillFrames()) + " still, in " +
        std::to_string(seconds(clock::now())) + " s at " + std::to_string(pacer.refreshRate()) + " Hz");
  return 0;
}

}  // namespace wendrix
