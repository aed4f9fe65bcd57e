#pragma once
// The GPU as the rest of the engine sees it: resources (textures, render targets,
// shaders by name), the state of the frame (target, viewport, scissor, view-projection)
// and draws. Two implementations: OpenGL (a window or SDL's offscreen driver) and null
// (no GPU: textures keep CPU bytes, clears fill CPU pixels, draws are counted and
// recorded but not rasterised). Pick one at start with CreateDevice.
//
// Pixel coordinates (viewport, scissor, read-back) start at the bottom-left pixel.
// The device must outlive the passes that use it (SpriteBatch, Bloom); textures and
// render targets may outlive it and then do nothing. Use it from the thread that made it.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gpu/DeviceStats.h"
#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/Material.h"
#include "engine/render/gpu/Mesh.h"
#include "engine/render/gpu/RenderState.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/ShaderSource.h"
#include "engine/render/gpu/Texture.h"

struct SDL_Window;

namespace engine::gpu {

class FrameRecorder;
class TileCoverage;
struct AddedColours;
struct CommandPrint;
struct TargetMemory;

enum class Backend { OpenGL, Null };

enum class GlProfile {
  Auto,    // OpenGL 3.3 core, then OpenGL ES 3.0 if the driver offers no core context
  Core33,  // desktop OpenGL 3.3 core only
  Es30,    // OpenGL ES 3.0 only (what phones have; handy to check the shaders on desktop)
};

struct DeviceOptions {
  Backend backend = Backend::OpenGL;
  int width = 540;  // window size in screen units; the null device's frame in pixels
  int height = 960;
  std::string title = "Bramlet Wendrix";
  bool vsync = true;
  bool resizable = true;
  bool hidden = false;    // create the window without showing it
  bool headless = false;  // SDL's offscreen driver (EGL, no display needed) even if a display exists
  GlProfile profile = GlProfile::Auto;
  bool fallbackToNull = false;  // when no GL context can be made, log it and return a null device
};

struct ClearValues {
  std::optional<Color> color = Color::Clear();
  bool depth = false;                   // to the far plane
  std::optional<std::uint8_t> stencil;  // to this value
};

// How far from the point under each of its pixels a full-screen pass samples the textures it
// reads, in texels of each texture along x and y: a blur's outermost tap, 0 for a pass that
// samples once. Each sample reaches the texels within one texel of it (bilinear filtering).
struct SampleReach {
  float x = 0, y = 0;
  constexpr bool operator==(const SampleReach&) const = default;
};

// Everything the Set… calls below have chosen; passes that borrow the device save it
// and put it back.
struct FrameState {
  std::shared_ptr<RenderTarget> target;  // nullptr: the window
  IntRect viewport;
  std::optional<IntRect> scissor;
  Mat4 viewProjection;
};

class Device {
 public:
  virtual ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  virtual Backend Kind() const = 0;
  // "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe (...)", "null": for logs and bug reports.
  virtual std::string Description() const = 0;

  // ---- window and frame
  // The SDL window (input, resize events); nullptr for the null device.
  virtual SDL_Window* Window() const = 0;
  // Size of the window's drawable in pixels (may exceed the window size on high-DPI screens).
  virtual int FrameWidth() const = 0;
  virtual int FrameHeight() const = 0;
  virtual void SetVsync(bool on) = 0;
  // Shows the frame; what the window held before is undefined afterwards, so read it back first
  // (unless KeepsWindow()).
  void Present();
  // Waits until the GPU has carried out everything asked of it so far (timings, benchmarks).
  virtual void Finish() = 0;

  // ---- resources
  // `rgba` is width * height * 4 bytes, bottom row first, or empty for transparent black.
  std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const std::uint8_t> rgba = {},
                                         TextureOptions options = {});
  std::shared_ptr<Texture> CreateTexture(const Image& image, TextureOptions options = {});
  // nullptr (and a log line) when the bytes are not a PNG.
  std::shared_ptr<Texture> CreateTextureFromPng(std::span<const std::uint8_t> png,
                                                TextureOptions options = {});
  std::shared_ptr<RenderTarget> CreateRenderTarget(int width, int height, RenderTargetOptions options = {});
  // 1x1 opaque white: what a sampler without a texture reads.
  const std::shared_ptr<Texture>& WhiteTexture() const { return white_; }

  // ---- shaders, by name ("Sprites/Default", …; BuiltinShaders.h lists what every device has)
  // Compiles at once; a compile or link error is logged with the shader's name and the
  // driver's message, and the call returns false (an older shader of that name stays).
  bool RegisterShader(const std::string& name, ShaderSource source);
  // The same, but a device may leave the compiling to the first draw that uses the shader:
  // a screen draws with a few of the built-ins, and each program costs the driver memory.
  // A compile error is then logged at that draw, which draws nothing.
  bool RegisterShaderForFirstUse(const std::string& name, ShaderSource source);
  // Lets go of the programs that no draw uses over the next `frames` presented frames; each
  // is built again, from the source its draws carry, by the next draw that needs it. A
  // change of screen calls it, so what only the screen before drew with (a game's shaders,
  // and what the driver made for them) goes once the new screen has shown itself.
  void ReleaseShadersUnusedOver(int frames) { ScheduleShaderRelease(frames); }
  // Gives back what the screen before's largest frames grew in the frame recorder (its
  // commands, vertices and indices); a change of screen calls it too.
  void ReleaseFrameCapacity();
  // Bytes the frame recorder holds for its buffers, used or not.
  std::size_t FrameCapacityBytes() const;
  bool HasShader(std::string_view name) const { return FindShader(name) != nullptr; }
  const ShaderSource* FindShader(std::string_view name) const;
  // The state a draw with this material gets: shader default, material overrides, "_BlendOp".
  RenderState ResolveState(const Material& material) const;

  // ---- frame state
  // nullptr draws into the window. Resets the viewport to the whole target and drops the scissor.
  void SetRenderTarget(std::shared_ptr<RenderTarget> target);
  const std::shared_ptr<RenderTarget>& CurrentTarget() const { return state_.target; }
  int TargetWidth() const;
  int TargetHeight() const;
  void SetViewport(IntRect pixels);
  IntRect Viewport() const { return state_.viewport; }
  // Clears and draws touch only this rectangle; std::nullopt for the whole target.
  void SetScissor(std::optional<IntRect> pixels);
  std::optional<IntRect> Scissor() const { return state_.scissor; }
  void SetViewProjection(const Mat4& viewProjection) { state_.viewProjection = viewProjection; }
  const Mat4& ViewProjection() const { return state_.viewProjection; }
  FrameState SaveState() const { return state_; }
  void RestoreState(FrameState state) { state_ = std::move(state); }

  // ---- drawing into the current target
  void Clear(const ClearValues& values);
  void Clear(Color color) { Clear(ClearValues{color}); }
  void DrawMesh(const MeshView& mesh, const Material& material, const Mat4& model = {});
  // Empty `indices` draws the vertices in order.
  void DrawVertices(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                    const Material& material, const Mat4& model = {},
                    Topology topology = Topology::Triangles);
  // A quad over the whole viewport, UVs 0..1, ignoring the view-projection: post-processing.
  // With its reach known, a recorded frame redoes the pass only where what it reads changed.
  void DrawFullscreen(const Material& material, std::optional<SampleReach> reach = std::nullopt);
  // The same pass drawn only over some rectangles of the viewport (pixels of the target, not
  // overlapping), with the UVs the whole pass has there: a glow added only where it can be.
  void DrawFullscreen(const Material& material, SampleReach reach, std::span<const IntRect> parts);
  // A pass that adds the colours of `source` (which its material samples over the viewport)
  // over the marked tiles of `tiles`, a grid over the texels of `source`: drawn over the pixels
  // those tiles show in, less the tiles where every texel of `source` the pass reads is black,
  // as those add nothing. That is known only once `source` is drawn, so the device reads
  // `source` back when the pass is carried out: at once, or with the rest of a recorded frame.
  // A device that draws no pixels (null) draws all the marked tiles. With `within` (not while
  // recording), only inside those rectangles of the target.
  void DrawFullscreenAdding(const Material& material, const std::shared_ptr<RenderTarget>& source,
                            SampleReach reach, const TileCoverage& tiles, std::span<const IntRect> within = {});
  // From now on (until called with nullptr) only draws with additive blending are carried
  // out, and the pixels each of their triangles can touch are marked in `coverage`: the bloom
  // of the additive draws draws a camera's picture again this way (Bloom.h). Clears are kept.
  void SetAdditiveOnly(TileCoverage* coverage) { additiveOnly_ = coverage; }
  // Copies (and scales) pixels from one target to another; nullptr is the window.
  void Blit(const RenderTarget* source, RenderTarget* destination,
            TextureFilter filter = TextureFilter::Bilinear);
  // The target's pixels (nullptr: the window's frame so far), bottom row first.
  Image ReadPixels(const RenderTarget* target);

  // ---- still frames
  // From BeginRecording on, clears and draws are held back and fingerprinted rather than
  // carried out; EndRecording carries them out (`carryOut`) or drops them. A blit or a
  // read-back while recording carries out what is held and ends the recording.
  //
  // A recording that EndRecording ends is a whole frame. When the window keeps its pixels
  // from one frame to the next (KeepsWindow), carrying it out redraws only the region of the
  // window in which it differs from the last whole frame carried out (FrameRecorder.h says
  // why that is exact); anything else drawn into the window in between, a resize or
  // ForgetWindow makes the next frame whole again.
  void BeginRecording();
  bool Recording() const;
  std::uint64_t RecordedFingerprint() const;
  void EndRecording(bool carryOut);
  // Whether the window's pixels stay as they were drawn until drawn again, across Present:
  // true for a software rasteriser's single back buffer (the OpenGL device tries it at start),
  // never assumed for a GPU's swap chain. Off for the null device unless a test sets it.
  bool KeepsWindow() const { return keepsWindow_; }
  void SetKeepsWindow(bool on);
  // The next recorded frame is drawn whole (the window was uncovered, its pixels are in doubt).
  void ForgetWindow() { windowKnown_ = false; }
  // Pixels of the window the last carried-out frame redrew (all of it unless KeepsWindow):
  // the smallest rectangle round the parts it redrew.
  IntRect LastRedrawnRegion() const { return redrawn_; }
  // Those parts, which do not overlap. Where a picture that did not change writes an opaque
  // colour over what changed under it, and nothing over it changed, the window keeps its
  // pixels: that rectangle is left out (when it is worth the draws of the parts it adds).
  const std::vector<IntRect>& LastRedrawnParts() const { return redrawnParts_; }
  // Pixels of a render target the last carried-out recorded frame redrew: a render target
  // keeps its pixels, so a frame that rebuilds it the same way as the last one redraws only
  // where its commands, or the targets they read, changed. Empty when it was not drawn into.
  IntRect LastRedrawnRegion(const RenderTarget& target) const;
  // Whether a draw of the frame being recorded (or the last one) tested or wrote depth or
  // stencil in `target`, which has neither: it drew as if the test passed.
  bool WantedDepthStencil(const RenderTarget& target) const;
  // Clears, draws and blits carried out so far. Work done between frames (a canvas painted
  // from game code) shows as a change here.
  std::uint64_t Submissions() const { return submissions_; }

  // ---- counts
  const DeviceStats& Stats() const { return total_; }               // since creation or ResetStats
  const DeviceStats& FrameStats() const { return frame_; }          // since the last Present
  const DeviceStats& LastFrameStats() const { return lastFrame_; }  // the frame the last Present showed
  void ResetStats();
  // Counts the pixels each draw covers into shadedPixels (the overdraw figure); off by default
  // as it costs a transform of every vertex.
  void SetMeasureFill(bool on) { measureFill_ = on; }

 protected:
  Device();

  struct DrawCommand {
    std::span<const Vertex> vertices;
    std::span<const std::uint32_t> indices;
    Topology topology;
    const Material& material;
    const std::string& shaderName;
    const ShaderSource& shader;
    int shaderSlot;  // as given to CompileShader
    RenderState state;
    const Mat4& model;
  };

  // Backend hooks. The frame state (target, viewport, scissor, view-projection) is read
  // from the accessors above when a hook runs.
  virtual std::shared_ptr<Texture> NewTexture(int width, int height, const std::uint8_t* rgba,
                                              TextureOptions options) = 0;
  virtual std::shared_ptr<RenderTarget> NewRenderTarget(int width, int height,
                                                        RenderTargetOptions options) = 0;
  virtual bool CompileShader(int slot, const std::string& name, const ShaderSource& source) = 0;
  // Notes a shader to compile when a draw first needs it; by default compiles it now.
  virtual bool DeferShader(int slot, const std::string& name, const ShaderSource& source) {
    return CompileShader(slot, name, source);
  }
  // A device that holds nothing per shader has nothing to let go.
  virtual void ScheduleShaderRelease(int frames) {}
  virtual void SubmitClear(const ClearValues& values) = 0;
  virtual void SubmitDraw(const DrawCommand& command) = 0;
  virtual void SubmitBlit(const RenderTarget* source, RenderTarget* destination, TextureFilter filter) = 0;
  virtual Image SubmitReadPixels(const RenderTarget* target) = 0;
  virtual void SubmitPresent() = 0;
  // Whether draws change the pixels read back (not so for the null device).
  virtual bool DrawsPixels() const { return true; }

  // Called once by each implementation's Create, when the backend can take commands.
  bool Initialise();
  // Logs a line the first time it is seen, so a per-frame fault does not flood the log.
  void ErrorOnce(const std::string& text);
  void WarningOnce(const std::string& text);

 private:
  void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
            const Material& material, const Mat4& model, Topology topology, std::optional<SampleReach> pass,
            const AddedColours* added = nullptr);
  void DrawParts(const Material& material, SampleReach reach, std::span<const IntRect> parts,
                 const AddedColours* added);
  template <typename F>
  void Count(F&& f) {
    f(total_);
    f(frame_);
  }
  void ResetViewportToTarget();
  bool AddShader(const std::string& name, ShaderSource source, bool deferred);

  struct ShaderEntry {
    ShaderSource source;
    int slot;
  };
  std::unordered_map<std::string, ShaderEntry> shaders_;
  std::unordered_set<std::string> logged_;
  std::shared_ptr<Texture> white_;
  FrameState state_;
  DeviceStats total_, frame_, lastFrame_;
  std::vector<Vertex> scratch_;
  std::vector<std::uint32_t> scratchIndices_;
  TileCoverage* additiveOnly_ = nullptr;
  std::unique_ptr<FrameRecorder> recorder_;
  std::uint64_t submissions_ = 0;
  bool measureFill_ = false;
  // The window's contents, as the commands of the last whole frame drawn into it.
  bool keepsWindow_ = false;
  bool windowKnown_ = false;
  bool replaying_ = false;
  std::vector<CommandPrint> window_;
  IntRect redrawn_, redrawnSize_;
  std::vector<IntRect> redrawnParts_;
  // The render targets' last recorded commands, and what of each the last frame redrew.
  std::unique_ptr<TargetMemory> targets_;
  std::unordered_map<std::uint64_t, IntRect> targetsRedrawn_;
  std::unordered_set<std::uint64_t> wantedDepthStencil_;
  void CarryOutInterrupted();
  void NoteDrawnInto(RenderTarget* target);
};

// Makes the device DeviceOptions asks for; nullptr (with the reason logged) when the GPU
// cannot start and `fallbackToNull` is off.
std::unique_ptr<Device> CreateDevice(const DeviceOptions& options = {});

}  // namespace engine::gpu
