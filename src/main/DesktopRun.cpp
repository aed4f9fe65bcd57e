#include "DesktopRun.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "Runtime.h"
#include "StopSignals.h"
#include "WindowLock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"

namespace wendrix {

namespace {

// Pumps SDL's events into the input system (the window keeps what is its own); the app
// quits through the world, so this never ends the loop by itself.
bool PumpEvents(SDL_Window* window, bool& minimised) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (ConsumeWindowEvent(window, e)) continue;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) minimised = false;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window) {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window, &pw, &ph);
        SDL_GetWindowSize(window, &ww, &wh);
        engine::Input::SetScreenSize(pw, ph, ww, wh);
        engine::platform::Services::Display().SetSize(pw, ph);
      }
    }
    engine::Input::HandleSdlEvent(e);
  }
  return true;
}
}  // namespace

int RunDesktop(const Options& options) {
  Runtime rt(options);
  if (!rt.ok()) return 1;
  SDL_Window* window = rt.device() ? rt.device()->Window() : nullptr;
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  bool minimised = false;
  InstallStopSignals();
  ApplyStartOptions(options);
  while (!rt.world().quitRequested() && !StopRequested()) {
    if (!PumpEvents(window, minimised)) break;
    KeepWindowMode(window);
    FollowWindowFocus(window, std::chrono::duration<double>(clock::now().time_since_epoch()).count());
    if (engine::platform::Services::Display().neverSleep()) SDL_DisableScreenSaver();
    auto now = clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    rt.world().Tick(dt);
    // Honour the target frame rate (vsync usually paces us first); a minimised window
    // idles instead of spinning.
    int fps = rt.world().clock().targetFrameRate();
    double budget = minimised ? 0.1 : (fps > 0 ? 1.0 / fps : 0.0);
    double spent = std::chrono::duration<double>(clock::now() - now).count();
    if (budget > spent) std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
  }
  return 0;
}

}  // namespace wendrix
