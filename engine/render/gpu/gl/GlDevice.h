#pragma once
// The Device on OpenGL 3.3 core / OpenGL ES 3.0. Geometry goes through one streaming
// vertex and index buffer: the toy draws few, small batches a frame, so re-sending them is
// cheaper than keeping meshes resident and simpler to get right.
//
// The window has no depth or stencil buffer (GlContext says why). The first draw into it
// that tests or writes either moves the window's frame into a stand-in target that has
// both: the window's pixels are copied in, and from then on what is drawn into the window
// goes there. Present copies what changed back. Frames keep using the stand-in while they
// need it; the first frame that does not goes back to the window, which by then holds the
// same pixels.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/gl/GlContext.h"
#include "engine/render/gpu/gl/GlProgram.h"
#include "engine/render/gpu/gl/GlStateCache.h"

namespace engine::gpu::gl {

class GlDevice final : public Device {
 public:
  // nullptr, with the reason logged, when no context can be made.
  static std::unique_ptr<GlDevice> Create(const DeviceOptions& options);
  ~GlDevice() override;

  Backend Kind() const override { return Backend::OpenGL; }
  std::string Description() const override { return context_->Description(); }
  SDL_Window* Window() const override { return shared_->window; }
  int FrameWidth() const override;
  int FrameHeight() const override;
  void SetVsync(bool on) override { context_->SetVsync(on); }
  void Finish() override {
    if (shared_->MakeCurrent()) shared_->gl.Finish();
  }
  bool IsEs() const { return shared_->es; }
  // Linked programs held now: built-ins count once a draw has used them.
  int ProgramsBuilt() const;
  // Whether the window's stand-in target is held (made by a masking frame, let go later).
  bool HoldsStandIn() const { return standIn_ != nullptr; }

 protected:
  std::shared_ptr<Texture> NewTexture(int width, int height, const std::uint8_t* rgba,
                                      TextureOptions options) override;
  std::shared_ptr<RenderTarget> NewRenderTarget(int width, int height, RenderTargetOptions options) override;
  bool CompileShader(int slot, const std::string& name, const ShaderSource& source) override;
  bool DeferShader(int slot, const std::string& name, const ShaderSource& source) override;
  void ScheduleShaderRelease(int frames) override;
  void SubmitClear(const ClearValues& values) override;
  void SubmitDraw(const DrawCommand& command) override;
  void SubmitBlit(const RenderTarget* source, RenderTarget* destination, TextureFilter filter) override;
  Image SubmitReadPixels(const RenderTarget* target) override;
  void SubmitPresent() override;

 private:
  explicit GlDevice(std::unique_ptr<GlContext> context);
  void CreateStreamBuffers();
  bool WindowKeepsPixels();
  // False (logged) for a target another device made.
  bool FramebufferOf(const RenderTarget* target, GLuint& framebuffer);
  bool BindCurrentTarget();
  // The command's program, compiled now if it was left for its first draw; null to skip.
  const GlProgram* ProgramFor(const DrawCommand& command);
  void SetUniforms(const GlProgram& program, const DrawCommand& command);
  void SetProperty(const GlUniform& uniform, const PropertyValue* value, const DrawCommand& command);
  void BindTexture(int unit, const Texture* texture, const DrawCommand& command, const std::string& uniform);
  std::shared_ptr<Texture> FindTexture(const DrawCommand& command, const std::string& name) const;
  void CheckErrors(const char* where);
  // The framebuffer that stands for the window now: its own, or the stand-in's.
  GLuint WindowFramebuffer() const;
  void EnterStandIn();
  void NoteWindowWrite(std::optional<IntRect> area);
  void CopyStandInToWindow();
  void CopyColor(GLuint from, IntRect source, GLuint to, IntRect destination, GLenum filter);

  std::unique_ptr<GlContext> context_;
  std::shared_ptr<GlShared> shared_;
  GlStateCache cache_;
  struct ProgramSlot {
    std::unique_ptr<GlProgram> program;
    bool pending = false;         // compiled by the first draw that uses it
    std::uint64_t lastDrawn = 0;  // presented_ when a draw last used it
  };
  void ReleaseProgramsUnusedSince(std::uint64_t frame);
  void LogMemoryCensus() const;
  std::vector<ProgramSlot> programs_;  // by shader slot
  std::uint64_t presented_ = 0;  // frames presented so far
  // A scheduled release: at frame releaseAt_ (0: none), the programs not drawn with since
  // frame releaseMark_ go.
  std::uint64_t releaseMark_ = 0, releaseAt_ = 0;
  GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;  // bytes the buffers can hold
  static constexpr int kStandInIdleFrames = 300;  // frames without a mask before the stand-in goes
  std::shared_ptr<RenderTarget> standIn_;
  int standInIdleFrames_ = 0;  // frames presented since one last drew through the stand-in
  bool inStandIn_ = false;      // what is drawn into the window goes to the stand-in
  bool standInNeeded_ = false;  // a command of this frame tested or wrote depth or stencil
  std::optional<IntRect> standInChanged_;  // window pixels the stand-in changed this frame
  std::uint8_t windowStencil_ = 0;         // the value the window's stencil was last cleared to
  void Upload(unsigned target, const void* data, std::size_t bytes, std::size_t& capacity);
};

}  // namespace engine::gpu::gl
