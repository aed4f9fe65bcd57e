#pragma once
// The fixed-function state last sent to the driver, so a run of draws with the same
// blend/stencil/viewport costs no GL calls for it. Only the GL device touches these
// states; anything else that changes them must call Forget().
#include <optional>

#include "engine/render/gpu/IntRect.h"
#include "engine/render/gpu/RenderState.h"
#include "engine/render/gpu/gl/GlApi.h"

namespace engine::gpu::gl {

class GlStateCache {
 public:
  explicit GlStateCache(const GlApi& gl) : gl_(gl) {}

  void Apply(const RenderState& state);
  void ApplyViewport(IntRect viewport);
  void ApplyScissor(std::optional<IntRect> scissor);
  // Clears obey the write masks, so before one every mask is opened again.
  void OpenWriteMasks();
  void Forget();

 private:
  void ApplyBlend(const RenderState& state);
  void ApplyStencil(const StencilState& stencil);

  const GlApi& gl_;
  std::optional<RenderState> state_;
  std::optional<IntRect> viewport_;
  bool scissorKnown_ = false;
  std::optional<IntRect> scissor_;
};

}  // namespace engine::gpu::gl
