#pragma once
// What the GL device shares with the textures and targets it made: the entry points, the
// context to make current, and whether the device is still there. A resource that
// outlives its device finds `alive` false and leaves the GL alone.
#include <SDL2/SDL_video.h>

#include "engine/render/gpu/gl/GlApi.h"

namespace engine::gpu::gl {

struct GlShared {
  GlApi gl;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool alive = false;
  bool es = false;                // an OpenGL ES context rather than desktop core
  GLuint frameFramebuffer = 0;    // the window's framebuffer; not 0 on every platform
  GLuint scratchFramebuffer = 0;  // for reading textures back (ES has no glGetTexImage)

  // False when the device is gone. Several devices may live at once (tests do this), so
  // every entry point makes its own context current first.
  bool MakeCurrent() {
    if (!alive) return false;
    if (SDL_GL_GetCurrentContext() != context) SDL_GL_MakeCurrent(window, context);
    return true;
  }
};

}  // namespace engine::gpu::gl
