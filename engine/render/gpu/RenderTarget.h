#pragma once
// Something to draw into other than the window: a colour texture (which materials can
// sample afterwards) and, optionally, a depth/stencil buffer for masks and 3D meshes.
// Create render targets through Device; bind them with Device::SetRenderTarget.
#include <cstdint>
#include <memory>

#include "engine/render/gpu/Texture.h"

namespace engine::gpu {

struct RenderTargetOptions {
  bool depthStencil = false;  // 24-bit depth + 8-bit stencil
  TextureOptions texture;     // sampling of the colour texture
};

class RenderTarget {
 public:
  RenderTarget(std::shared_ptr<Texture> color, bool depthStencil)
      : color_(std::move(color)), depthStencil_(depthStencil), id_(NextResourceId()) {}
  virtual ~RenderTarget() = default;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int Width() const { return color_->Width(); }    // pixels
  int Height() const { return color_->Height(); }  // pixels
  bool HasDepthStencil() const { return depthStencil_; }
  std::uint64_t Id() const { return id_; }
  // The pixels drawn so far; do not sample it while this target is bound.
  const std::shared_ptr<Texture>& ColorTexture() const { return color_; }

 private:
  std::shared_ptr<Texture> color_;
  bool depthStencil_;
  std::uint64_t id_;
};

}  // namespace engine::gpu
