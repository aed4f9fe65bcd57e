#pragma once
// SDL2_ttf is started once, on first use, from the main thread, and never stopped: fonts
// may be released during static destruction and must still find the library alive.
namespace engine::text {

// True when SDL2_ttf is ready; logs one error line the first time it cannot start.
bool EnsureTtfStarted();

}  // namespace engine::text
