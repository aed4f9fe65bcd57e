/*
 * Opens an SDL window with an OpenGL context and tears both down again. Open starts SDL video,
 * then tries desktop core and OpenGL ES as the options allow, and sets vsync on the first that
 * works. The window, the context and the loaded entry points live in the `shared_` state, whose
 * alive flag is raised only once an attempt has fully succeeded and dropped first on destruction.
 */
#include "engine/render/gpu/gl/GlContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine::gpu::gl {

namespace {

// Mesa's llvmpipe reads this variable when it starts up, so it is set before any context exists. A
// value already in the environment wins.
void LimitSoftwareRasteriserThreads(int width, int height) {
  if (std::getenv("LP_NUM_THREADS")) return;
  const int threads = SoftwareRasteriserThreads(width, height, std::thread::hardware_concurrency());
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

bool StartVideo(bool headless, int width, int height) {
  LimitSoftwareRasteriserThreads(width, height);
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  // Copied at once, because later SDL calls may replace the error text.
  std::string first = SDL_GetError();
  if (headless) {
    Log::Error("SDL video could not start with the offscreen driver: " + first);
    return false;
  }
  // A desktop build started without a display: carry on offscreen rather than not at all.
  Log::Warning("SDL video could not start (" + first + "); trying the offscreen driver");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  Log::Error(std::string("SDL video could not start offscreen either: ") + SDL_GetError());
  return false;
}

void SetAttributes(bool es) {
  // Clears what an earlier attempt set, so the ES try does not inherit attributes from the core
  // one.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  // No depth or stencil buffer in the window: on a software rasteriser their mere presence
  // takes every draw off the fast path (an opaque picture over the whole window cost four
  // times as much). The few frames that mask sprites are drawn through a stand-in target
  // that has them (GlDevice).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

// 1280x720 is 921,600 pixels and gives 0, so the calling thread draws; 1920x1080 is 2,073,600 and
// gives 4 on eight cores, 2 on two.
int SoftwareRasteriserThreads(int width, int height, unsigned cores) {
  constexpr long long kOwnThreadPixels = 1'000'000;  // up to this, the calling thread draws
  constexpr unsigned kMostThreads = 4;
  // Widened before multiplying, so large sizes do not overflow an int; negative sizes count as 0.
  const long long pixels = static_cast<long long>(std::max(width, 0)) * std::max(height, 0);
  if (pixels <= kOwnThreadPixels) return 0;
  // hardware_concurrency may return 0 when the count is unknown, which is taken as one core.
  return static_cast<int>(std::min(std::max(cores, 1u), kMostThreads));
}

std::unique_ptr<GlContext> GlContext::Open(const DeviceOptions& options) {
  std::unique_ptr<GlContext> context(new GlContext());
  if (!StartVideo(options.headless, options.width, options.height)) return nullptr;
  // Set only after video has started, so that the destructor, which also runs on the early returns
  // here, quits only a subsystem this object started.
  context->videoStarted_ = true;
  // Es30 rules out core and Core33 rules out ES; any other profile tries core first and ES only if
  // that fails.
  bool tryCore = options.profile != GlProfile::Es30, tryEs = options.profile != GlProfile::Core33;
  if (!(tryCore && context->TryProfile(options, false)) && !(tryEs && context->TryProfile(options, true))) {
    Log::Error("No OpenGL context could be created (video driver " +
               std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + ")");
    return nullptr;
  }
  context->SetVsync(options.vsync);
  return context;
}

bool GlContext::TryProfile(const DeviceOptions& options, bool es) {
  const char* what = es ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
  SetAttributes(es);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  // A fresh window per attempt: on EGL the surface's configuration is fixed when the
  // window is made, and it must suit the kind of context that follows.
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    Log::Warning(std::string("Window for ") + what + " could not be created: " + SDL_GetError());
    return false;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) {
    Log::Warning(std::string(what) + " context could not be created: " + SDL_GetError());
    SDL_DestroyWindow(window);
    return false;
  }
  shared_->window = window;
  shared_->context = gl;
  shared_->es = es;
  std::string missing;
  // Loading needs a current context, which SDL_GL_CreateContext has just made this one.
  if (!shared_->gl.Load(missing)) {
    Log::Warning(std::string(what) + " context lacks " + missing);
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    // Cleared so that the destructor does not free them a second time if no later attempt
    // succeeds.
    shared_->window = nullptr;
    shared_->context = nullptr;
    return false;
  }
  // The window's own framebuffer is not number 0 on every platform, so its number is asked for
  // now, before anything else is bound.
  GLint frame = 0;
  shared_->gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
  shared_->frameFramebuffer = static_cast<GLuint>(frame);
  shared_->alive = true;
  return true;
}

// The order matters: the context goes before the window it was made for, and the video subsystem
// after both. Each step is skipped if its part was never created.
GlContext::~GlContext() {
  shared_->alive = false;
  if (shared_->context) SDL_GL_DeleteContext(shared_->context);
  if (shared_->window) SDL_DestroyWindow(shared_->window);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// GLSL wants the #version line ahead of any other code, so this text goes in front of a shader's
// source.
const char* GlContext::ShaderHeader() const {
  return shared_->es ? "#version 300 es\n" : "#version 330 core\n";
}

std::string GlContext::Description() const {
  auto text = [&](GLenum name) {
    // GetString returns null on an error, and building a std::string from null is undefined, hence
    // the "?".
    const GLubyte* s = shared_->gl.GetString(name);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  return "OpenGL " + text(GL_VERSION) + " on " + text(GL_RENDERER) + " (SDL video driver " +
         std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + ")";
}

// Drivers may refuse a swap interval; that is only logged, and the context stays usable.
void GlContext::SetVsync(bool on) {
  shared_->MakeCurrent();
  if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0)
    Log::Warning(std::string("Vsync could not be switched ") + (on ? "on" : "off") + ": " + SDL_GetError());
}

void GlContext::Swap() {
  if (shared_->MakeCurrent()) SDL_GL_SwapWindow(shared_->window);
}

// The size is in pixels, which on a high-DPI display can be larger than the window size asked for.
// Without a window both are 0.
void GlContext::DrawableSize(int& width, int& height) const {
  width = height = 0;
  if (shared_->window) SDL_GL_GetDrawableSize(shared_->window, &width, &height);
}

}  // namespace engine::gpu::gl
