/*
 * Builds an off-screen target in two steps: the constructor makes the framebuffer and its
 * attachments, and Create then checks that the driver accepts the combination. Callers should go
 * through Create, as the constructor reports no failure. Both leave the window's framebuffer
 * bound, whatever was bound before.
 */
#include "engine/render/gpu/gl/GlRenderTarget.h"

#include "engine/core/Log.h"

namespace engine::gpu::gl {

std::shared_ptr<GlRenderTarget> GlRenderTarget::Create(const std::shared_ptr<GlShared>& shared, int width,
                                                       int height, RenderTargetOptions options) {
  if (!shared->MakeCurrent()) return nullptr;
  // Zeros make the target start as transparent black; a null pointer would leave its contents
  // undefined. The cast comes first so the product is computed in size_t.
  std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * height * 4, 0);
  auto color = std::make_shared<GlTexture>(shared, width, height, options.texture, zeros.data());
  if (!color->Handle()) return nullptr;
  auto target = std::make_shared<GlRenderTarget>(shared, color, options.depthStencil);
  const GlApi& gl = shared->gl;
  gl.BindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
  GLenum status = gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  // The binding is put back before the status is tested, so the failure path restores it too.
  // Returning nullptr there drops the last reference to the target, and its destructor frees the
  // GL objects.
  gl.BindFramebuffer(GL_FRAMEBUFFER, shared->frameFramebuffer);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Render target " + std::to_string(width) + "x" + std::to_string(height) +
               " not created: framebuffer incomplete (status " + std::to_string(status) + ")");
    return nullptr;
  }
  return target;
}

GlRenderTarget::GlRenderTarget(std::shared_ptr<GlShared> shared, std::shared_ptr<GlTexture> color,
                               bool depthStencil)
    : RenderTarget(color, depthStencil), shared_(std::move(shared)) {
  if (!shared_->MakeCurrent()) return;
  const GlApi& gl = shared_->gl;
  gl.GenFramebuffers(1, &framebuffer_);
  gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Handle(), 0);
  if (depthStencil) {
    gl.GenRenderbuffers(1, &depthStencil_);
    gl.BindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    // Sized like the colour texture, so every colour pixel has depth and stencil.
    gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, color->Width(), color->Height());
    gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  }
  gl.BindFramebuffer(GL_FRAMEBUFFER, shared_->frameFramebuffer);
}

GlRenderTarget::~GlRenderTarget() {
  if (!shared_->MakeCurrent()) return;
  if (framebuffer_) shared_->gl.DeleteFramebuffers(1, &framebuffer_);
  if (depthStencil_) shared_->gl.DeleteRenderbuffers(1, &depthStencil_);
}

}  // namespace engine::gpu::gl
