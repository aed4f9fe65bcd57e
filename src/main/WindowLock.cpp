/*
 * Filters SDL events before the app sees them and keeps the window in step with the stored
 * full-screen choice and the toddler lock. Event handling changes only the stored state;
 * KeepWindowMode later compares that with the real window and applies the difference, so a change
 * shows at its next call.
 */
#include "WindowLock.h"

#include "Options.h"
#include "app/plugin/lock/ToddlerLock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

namespace wendrix {

namespace {
constexpr const char* kFullscreenPref = "WindowFullscreen";

using VedeZerEdodoz::ToddlerLock;

// The lock overrides the stored choice without changing it, so unlocking brings back the mode
// chosen before.
bool WantsFullscreen() { return ToddlerLock::IsLocked() || engine::PlayerPrefs::GetInt(kFullscreenPref, 0) == 1; }

void StoreFullscreen(bool on) {
  engine::PlayerPrefs::SetInt(kFullscreenPref, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

bool IsMouseButton(const SDL_Event& e) { return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP; }
}  // namespace

void ApplyStartOptions(const Options& options) {
  if (options.fullscreen) StoreFullscreen(true);
  if (options.windowed) StoreFullscreen(false);
  if (options.lock) ToddlerLock::SetLocked(true);
}

bool ConsumeWindowEvent(SDL_Window* window, const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    ToddlerLock::CloseRequested();
    return true;
  }
  // Press and release are both swallowed, so the app never gets one half of a click.
  if (IsMouseButton(e) && e.button.button != SDL_BUTTON_LEFT) return true;
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
    bool escape = e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK;
    if (!ToddlerLock::LetsKeyThrough(escape)) return true;
    if (ToddlerLock::IsLocked()) {
      // Under the lock Escape and back only ask for the gate; the game never sees them.
      if (e.type == SDL_KEYDOWN && !e.key.repeat) ToddlerLock::CloseRequested();
      return true;
    }
    if (e.key.keysym.sym == SDLK_F11) {
      // Key repeats are ignored, or holding F11 would flip the mode over and over. The lock is off
      // at this point, so WantsFullscreen is simply the stored choice.
      if (e.type == SDL_KEYDOWN && !e.key.repeat && window) StoreFullscreen(!WantsFullscreen());
      return true;
    }
  }
  return false;
}

void FollowWindowFocus(SDL_Window* window, double now) {
  // The time the window was first seen away, kept between calls; -1 means it is not away. Going
  // away at 10.0 pauses the app at the first call after 10.5, so a brief loss of focus does not.
  static double awaySince = -1;
  if (!window) return;
  Uint32 flags = SDL_GetWindowFlags(window);
  bool away = (flags & SDL_WINDOW_MINIMIZED) || (flags & SDL_WINDOW_HIDDEN) || !(flags & SDL_WINDOW_INPUT_FOCUS);
  auto* world = engine::World::CurrentOrNull();
  if (!world) return;
  if (!away) {
    awaySince = -1;
    world->SetApplicationPaused(false);
    return;
  }
  if (awaySince < 0) awaySince = now;
  if (now - awaySince > 0.5) world->SetApplicationPaused(true);
}

void KeepWindowMode(SDL_Window* window) {
  if (!window) return;
  bool wanted = WantsFullscreen();
  bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (wanted != full) SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  bool hold = ToddlerLock::IsLocked();
  // The keyboard grab stands for both grabs, as they are changed together. Acting only on a
  // difference also keeps the log to one line per change.
  if ((SDL_GetWindowKeyboardGrab(window) == SDL_TRUE) != hold) {
    SDL_SetWindowKeyboardGrab(window, hold ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowMouseGrab(window, hold ? SDL_TRUE : SDL_FALSE);
    engine::Log::Info(hold ? "Window: holding the keyboard and pointer" : "Window: letting go of the keyboard and pointer");
  }
}

}  // namespace wendrix
