#pragma once
// Draws the world once per frame, at the frame loop's render point:
//   for each enabled base camera, by depth: bind its target (window or render texture),
//   clear as its flags say, draw the renderers on its culling layers sorted by sorting
//   layer, order in layer, then distance (farther first); then the overlay cameras of its
//   stack over the same picture; then its post-processing (bloom) over the whole of it,
//   which a recorded frame redoes only around what changed (gpu/Bloom.h). A bloom of the
//   additive draws only draws the stack first into the bloom's first target, where the
//   device keeps only additive draws, then straight into the target, and adds the glow.
//   Last, screen-overlay renderers (canvases) once over the window, by sorting order.
// The app hands in the device (gpu::CreateDevice); with none, nothing is drawn and
// cameras convert points against a 1080 x 1920 screen.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/render/gpu/Bloom.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace engine {

class Camera;
enum class CameraClearFlags;
class Renderer;
class SpriteMask;
struct RenderContext;

struct PixelSize {
  int x = 0, y = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

// What the last frame did, for tests and the benchmark.
struct RenderCounts {
  int cameras = 0;    // camera passes, overlay cameras included
  int renderers = 0;  // Draw calls on renderers
  int culled = 0;     // renderers outside a camera's view
};

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The current world's render system, if it has one (never makes one).
  static RenderSystem* Current();
  static gpu::Device* CurrentDevice();
  // The window's size in pixels: the current device's frame, else the fallback size.
  static PixelSize CurrentFrameSize();

  void SetDevice(std::shared_ptr<gpu::Device> device);
  gpu::Device* device() const { return _device.get(); }
  const std::shared_ptr<gpu::Device>& sharedDevice() const { return _device; }
  PixelSize frameSize() const;
  // The screen size used while there is no device (the headless runner's --size).
  void SetFallbackFrameSize(PixelSize size) { _fallbackSize = size; }
  // Raised from Render when the device's frame changes size (window resized).
  Event<int, int> resized;

  // Present the frame at the end of Render; off when the caller presents itself.
  bool autoPresent = true;
  // A window's run: a frame whose draws (and the textures they read) match the last one
  // presented is neither drawn nor presented again, as the window still shows it.
  bool skipStillFrames = false;
  // Nothing is drawn at all (a minimised or hidden window).
  bool suspended = false;
  // The next frame is drawn and presented even if it is still (the window was exposed).
  void Invalidate();
  // Frames left out since the device was set because nothing on screen had changed.
  long long stillFrames() const { return _stillFrames; }
  void Render() override;
  // Draws every camera and the overlays into their targets, without presenting.
  void RenderFrame();
  // The window's current picture as an upright, opaque PNG file; false (logged) without a
  // device or when the file cannot be written. Read before the frame is presented (or
  // drawn again for the purpose), since a presented window's contents are undefined.
  bool Screenshot(const std::string& path);
  // The window's current picture, opaque, bottom row first.
  gpu::Image CaptureFrame();

  const RenderCounts& lastFrameCounts() const { return _counts; }
  // The window-sized target a glowing camera draws its picture into is let go once no
  // camera has wanted it for this many rendered frames (the glowing game is gone), and made
  // again by the next that wants it; so is the glow's chain of smaller targets, once no
  // camera has glowed for as long.
  static constexpr int kPostIdleFrames = 300;
  bool HoldsPostTarget() const { return _post != nullptr; }
  // The world's frame number of the last rendered frame (-1 before the first).
  long long renderedFrame() const { return _renderedFrame; }
  // Soft round white spot, the texture of particles without one of their own.
  const std::shared_ptr<gpu::Texture>& DefaultParticleTexture();

 private:
  struct Entry;
  struct Gathered;
  void Gather(Gathered& g) const;
  void RenderBaseCamera(Camera& base, const Gathered& g);
  // The base camera, then the overlay cameras of its stack (which clear depth only, or nothing
  // when the base clears nothing).
  void RenderCameraStack(Camera& base, const std::shared_ptr<gpu::RenderTarget>& target,
                         gpu::IntRect viewport, CameraClearFlags clear, const Gathered& g, float aspect);
  void RenderCameraPass(Camera& camera, const std::shared_ptr<gpu::RenderTarget>& target,
                        gpu::IntRect viewport, CameraClearFlags clear, const Gathered& g, float aspect);
  void RenderOverlays(const Gathered& g);
  bool RenderRecorded(bool skipIfStill);
  bool RecordFrame();
  void LogFill(bool presented);
  void DrawRenderer(Renderer& r, RenderContext& ctx);
  std::shared_ptr<gpu::RenderTarget> PostTarget(int width, int height);
  void ErrorOnce(const std::string& text);

  std::shared_ptr<gpu::Device> _device;
  std::unique_ptr<gpu::SpriteBatch> _batch;
  std::unique_ptr<gpu::Bloom> _bloom;
  std::shared_ptr<gpu::RenderTarget> _post;  // a base camera's picture before its post-processing
  bool _postDepthStencil = false;            // a camera stack drawn into it tested depth or stencil
  int _framesWithoutPost = 0;  // frames rendered since a camera last drew through _post
  bool _postWanted = false;    // a camera of the frame being rendered drew through _post
  int _framesWithoutBloom = 0;  // frames rendered since a camera last glowed
  bool _bloomWanted = false;    // a camera of the frame being rendered glowed
  std::shared_ptr<gpu::Texture> _particleTexture;
  PixelSize _fallbackSize{1080, 1920};
  PixelSize _lastFrameSize{};
  bool _unpresented = false;  // the window holds a drawn frame not yet presented
  bool _shownValid = false;   // _shownPrint describes what the window shows
  std::uint64_t _shownPrint = 0;
  bool _drawnValid = false;  // the same for the frame last drawn
  std::uint64_t _drawnPrint = 0;
  std::uint64_t _shownSubmissions = 0;  // the device's submissions after the shown frame
  long long _stillFrames = 0;
  bool _measureFill = false;
  int _fillFrames = 0;
  double _fillPixels = 0;
  long long _fillIndices = 0, _fillDraws = 0;
  double _redrawnPixels = 0;  // of the window, by the frames since the last fill line
  RenderCounts _counts;
  long long _renderedFrame = -1;
  std::unordered_set<std::string> _logged;
};

}  // namespace engine
