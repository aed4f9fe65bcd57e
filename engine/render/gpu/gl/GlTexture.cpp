/*
 * Keeps a single-level RGBA texture on the GPU and moves pixels to and from it. The handle stays 0
 * when the device was already gone at construction, and the other methods then make no GL calls.
 * Reading back goes through the shared scratch framebuffer.
 */
#include "engine/render/gpu/gl/GlTexture.h"

namespace engine::gpu::gl {

GlTexture::GlTexture(std::shared_ptr<GlShared> shared, int width, int height, TextureOptions options,
                     const std::uint8_t* rgba)
    : Texture(width, height, options), shared_(std::move(shared)) {
  if (!shared_->MakeCurrent()) return;
  const GlApi& gl = shared_->gl;
  gl.GenTextures(1, &handle_);
  gl.BindTexture(GL_TEXTURE_2D, handle_);
  gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Needed for sampling to work at all: GL's default minifying filter expects mipmaps, and only
  // level 0 exists.
  ApplyOptions();
}

GlTexture::~GlTexture() {
  if (handle_ && shared_->MakeCurrent()) shared_->gl.DeleteTextures(1, &handle_);
}

// Replaces part of the existing storage; rgba holds area.width * area.height pixels, not the whole
// texture.
void GlTexture::Upload(IntRect area, const std::uint8_t* rgba) {
  if (!handle_ || !shared_->MakeCurrent()) return;
  const GlApi& gl = shared_->gl;
  gl.BindTexture(GL_TEXTURE_2D, handle_);
  gl.TexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                   rgba);
}

Image GlTexture::Download() const {
  // Made first, so a failed download still returns an image of the full size.
  Image image(Width(), Height());
  if (!handle_ || !shared_->MakeCurrent()) return image;
  const GlApi& gl = shared_->gl;
  // Only the read binding changes; it stays on the scratch framebuffer afterwards.
  gl.BindFramebuffer(GL_READ_FRAMEBUFFER, shared_->scratchFramebuffer);
  gl.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
  gl.ReadBuffer(GL_COLOR_ATTACHMENT0);
  gl.ReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // Detached so the scratch framebuffer does not keep the texture's storage alive after it is
  // deleted.
  gl.FramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  return image;
}

void GlTexture::ApplyOptions() {
  if (!handle_ || !shared_->MakeCurrent()) return;
  const GlApi& gl = shared_->gl;
  GLint filter = Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl.BindTexture(GL_TEXTURE_2D, handle_);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gpu::gl
