#pragma once
// A RenderTarget as a framebuffer object: a GlTexture for colour and, when asked for, a
// depth24/stencil8 renderbuffer.
#include <memory>

#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/gl/GlTexture.h"

namespace engine::gpu::gl {

class GlRenderTarget final : public RenderTarget {
 public:
  // nullptr, with the reason logged, when the framebuffer is incomplete.
  static std::shared_ptr<GlRenderTarget> Create(const std::shared_ptr<GlShared>& shared, int width,
                                                int height, RenderTargetOptions options);
  GlRenderTarget(std::shared_ptr<GlShared> shared, std::shared_ptr<GlTexture> color, bool depthStencil);
  ~GlRenderTarget() override;

  GLuint Framebuffer() const { return framebuffer_; }

 private:
  std::shared_ptr<GlShared> shared_;
  GLuint framebuffer_ = 0;
  GLuint depthStencil_ = 0;
};

}  // namespace engine::gpu::gl
