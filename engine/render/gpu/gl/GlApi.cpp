/*
 * Looks up the OpenGL functions in list order and turns error codes into text. Load stops at the
 * first lookup that gives null, so the pointers after it are not fetched.
 */
#include "engine/render/gpu/gl/GlApi.h"

#include <SDL2/SDL_video.h>

namespace engine::gpu::gl {

bool GlApi::Load(std::string& missing) {
// For (BindBuffer, BINDBUFFER) this assigns the member BindBuffer from a lookup of "glBindBuffer",
// cast to PFNGLBINDBUFFERPROC.
#define WENDRIX_GL_LOAD(name, upper)                                              \
  name = reinterpret_cast<PFNGL##upper##PROC>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!name) {                                                                    \
    missing = "gl" #name;                                                         \
    return false;                                                                 \
  }
  WENDRIX_GL_FUNCTIONS(WENDRIX_GL_LOAD)
#undef WENDRIX_GL_LOAD
  return true;
}

const char* GlErrorName(GLenum error) {
  switch (error) {
    case GL_NO_ERROR:
      return "GL_NO_ERROR";
    case GL_INVALID_ENUM:
      return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
      return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
      return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
      return "GL_OUT_OF_MEMORY";
    default:
      return "GL error";
  }
}

}  // namespace engine::gpu::gl
