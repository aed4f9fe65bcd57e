#pragma once
// A picture a camera (or Graphics::Blit / DrawMeshNow) draws into, usable afterwards as a
// texture by any material. Its pixels live in GPU memory; ReadPixels copies them to the
// CPU. Made lazily on the render system's device when first used, or on a device given.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/RenderTarget.h"

namespace engine {

namespace gpu {
class Device;
}

class RenderTexture {
 public:
  // depthBits > 0 adds a depth/stencil buffer (needed by sprite masks and 3D meshes).
  RenderTexture(int width, int height, int depthBits = 24);

  int width() const { return _width; }    // pixels
  int height() const { return _height; }  // pixels
  int depth() const { return _depthBits; }
  // Changing the size or the depth of a made texture releases it; the next use remakes it.
  void SetSize(int width, int height);
  gpu::TextureFilter filterMode() const { return _options.filter; }
  void SetFilterMode(gpu::TextureFilter filter);
  gpu::TextureWrap wrapMode() const { return _options.wrap; }
  void SetWrapMode(gpu::TextureWrap wrap);

  // Makes the GPU target (on `device`, or the current render system's); false, logged,
  // when there is no device. Harmless when already made.
  bool Create(gpu::Device* device = nullptr);
  void Release();
  bool IsCreated() const { return _target != nullptr; }

  // The GPU target, made on first use; nullptr when it cannot be made.
  const std::shared_ptr<gpu::RenderTarget>& target();
  // The colour texture, for materials ("_MainTex", "_MaskTex", …) and sprites.
  std::shared_ptr<gpu::Texture> texture();

  // Fills the colour (and resets depth and stencil) of the whole texture.
  void Clear(Color color);
  // The pixels, bottom row first; an empty image when there is no device.
  gpu::Image ReadPixels();

 private:
  int _width, _height, _depthBits;
  gpu::TextureOptions _options;
  std::shared_ptr<gpu::RenderTarget> _target;
};

}  // namespace engine
