#pragma once
// The window's side of the toddler lock and of full screen: which events the app may see,
// and the window's mode. Full screen is remembered between runs ("WindowFullscreen");
// under the lock the window is full screen and holds the keyboard and the pointer, so the
// desktop's own shortcuts reach the app (where the desktop allows it) and do nothing there.
#include <SDL.h>

namespace wendrix {

struct Options;

// At start: --fullscreen, --windowed and --lock become the stored choices.
void ApplyStartOptions(const Options& options);
// True when the event is the window's business and must not reach the app: the close
// request (answered through the toddler lock), F11, keys under the lock, and mouse
// buttons other than the primary one.
bool ConsumeWindowEvent(SDL_Window* window, const SDL_Event& event);
// Once a frame: puts the window in the mode the stored choices ask for.
void KeepWindowMode(SDL_Window* window);
// Once a frame: the app is "in the background" (its music rests) once the window has been
// minimised or without the focus for more than half a second, and back when it returns.
void FollowWindowFocus(SDL_Window* window, double nowSeconds);

}  // namespace wendrix
