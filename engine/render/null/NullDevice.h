#pragma once
// The Device without a GPU, for logic tests and machines with no OpenGL. Textures keep
// their CPU bytes, clears and blits work on those bytes (so a read-back after a clear is
// real), and draws are counted and recorded instead of rasterised.
#include <memory>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/null/DrawRecord.h"

namespace engine::gpu {

class NullDevice final : public Device {
 public:
  // Draw records kept per frame; past this, draws are still counted but not recorded.
  static constexpr std::size_t kMaxRecords = 10000;

  // The frame is options.width x options.height pixels.
  static std::unique_ptr<NullDevice> Create(const DeviceOptions& options = {});

  Backend Kind() const override { return Backend::Null; }
  std::string Description() const override { return "null (no GPU)"; }
  SDL_Window* Window() const override { return nullptr; }
  int FrameWidth() const override { return frame_.width; }
  int FrameHeight() const override { return frame_.height; }
  void SetVsync(bool) override {}
  void Finish() override {}
  // Stands in for a window resize; the frame's pixels become transparent black.
  void SetFrameSize(int width, int height);

  const std::vector<DrawRecord>& Draws() const { return draws_; }                    // since the last Present
  const std::vector<DrawRecord>& LastFrameDraws() const { return lastFrameDraws_; }  // the frame last shown
  void ClearDraws() { draws_.clear(); }

 protected:
  std::shared_ptr<Texture> NewTexture(int width, int height, const std::uint8_t* rgba,
                                      TextureOptions options) override;
  std::shared_ptr<RenderTarget> NewRenderTarget(int width, int height, RenderTargetOptions options) override;
  bool CompileShader(int slot, const std::string& name, const ShaderSource& source) override;
  void SubmitClear(const ClearValues& values) override;
  void SubmitDraw(const DrawCommand& command) override;
  void SubmitBlit(const RenderTarget* source, RenderTarget* destination, TextureFilter filter) override;
  Image SubmitReadPixels(const RenderTarget* target) override;
  void SubmitPresent() override;
  bool DrawsPixels() const override { return false; }

 private:
  NullDevice(int width, int height) : frame_(width, height) {}
  // The pixels of a target (nullptr: the frame); nullptr for a target of another device.
  Image* PixelsOf(const RenderTarget* target);

  Image frame_;
  std::vector<DrawRecord> draws_, lastFrameDraws_;
};

}  // namespace engine::gpu
