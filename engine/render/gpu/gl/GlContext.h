#pragma once
// The SDL window and its OpenGL context.
//
// Without a display, SDL's "offscreen" video driver makes an EGL pbuffer-backed window
// and Mesa gives it a full core context on llvmpipe, so tests and headless runs use the
// very same path as the desktop (checked on Mesa 22.3: "4.5 (Core Profile)", and
// "OpenGL ES 3.2" when ES is asked for). SDL already falls back to offscreen when no
// X11/Wayland display answers; DeviceOptions::headless forces it.
#include <memory>
#include <string>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/gl/GlShared.h"

namespace engine::gpu::gl {

// How many threads Mesa's software rasteriser should start (its LP_NUM_THREADS) for a window
// of `width` x `height` pixels on a machine of `cores` cores; 0 draws in the calling thread.
// Every thread costs wake-ups and hand-overs each frame, whatever it draws. At 540 x 960 the
// calling thread alone spent the least CPU on every screen measured (a quarter less than four
// threads for the fireworks, half for the glow drawing), in 0.8 to 3 ms a frame, far inside a
// 60 Hz frame. A window of more than a million pixels gets up to four threads, which keep its
// heaviest frames (9 ms in one thread at 1080 x 1920) short; more spent a third more CPU for
// no frame finished sooner. Chosen once, for the window's size when it opens; a value the
// user set in LP_NUM_THREADS is left alone.
int SoftwareRasteriserThreads(int width, int height, unsigned cores);

class GlContext {
 public:
  // nullptr, with the reason logged, when no window or context can be made.
  static std::unique_ptr<GlContext> Open(const DeviceOptions& options);
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

  const std::shared_ptr<GlShared>& Shared() const { return shared_; }
  // "#version 330 core" or "#version 300 es", with its newline.
  const char* ShaderHeader() const;
  std::string Description() const;
  void SetVsync(bool on);
  void Swap();
  void DrawableSize(int& width, int& height) const;

 private:
  GlContext() = default;
  bool TryProfile(const DeviceOptions& options, bool es);

  std::shared_ptr<GlShared> shared_ = std::make_shared<GlShared>();
  bool videoStarted_ = false;
};

}  // namespace engine::gpu::gl
