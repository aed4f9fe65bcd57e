/*
 * Starts SDL_ttf on the first call and keeps the outcome in a static, so a failed start is not
 * retried.
 */
#include "engine/text/TtfLibrary.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::text {

bool EnsureTtfStarted() {
  static const bool started = [] {
    if (TTF_WasInit() > 0 || TTF_Init() == 0) return true;
    Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
    return false;
  }();
  return started;
}

}  // namespace engine::text
