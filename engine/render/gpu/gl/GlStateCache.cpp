/*
 * Turns the renderer's blend, stencil, depth, cull, viewport and scissor settings into GL calls
 * and skips those that match what was last sent. Render state is compared and sent as a whole,
 * while viewport and scissor are tracked separately. An empty record means the driver's state is
 * unknown, which forces the next call to send everything.
 */
#include "engine/render/gpu/gl/GlStateCache.h"

namespace engine::gpu::gl {

namespace {

struct BlendFactors {
  GLenum srcColor, dstColor, srcAlpha, dstAlpha;
};

BlendFactors FactorsFor(BlendMode mode) {
  switch (mode) {
    case BlendMode::Premultiplied:
      return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Additive:
      return {GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE};
    case BlendMode::Multiply:
      return {GL_DST_COLOR, GL_ZERO, GL_DST_ALPHA, GL_ZERO};
    case BlendMode::Alpha:
    case BlendMode::Opaque:
      break;
  }
  // Alpha uses ONE for source alpha so coverage adds up correctly: alpha 0.5 over an opaque pixel
  // gives 0.5 + 1 * 0.5 = 1, where SRC_ALPHA would give 0.75. Opaque does not get this far, since
  // ApplyBlend returns earlier.
  return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

GLenum EquationFor(BlendOp op) {
  switch (op) {
    case BlendOp::Subtract:
      return GL_FUNC_SUBTRACT;
    case BlendOp::ReverseSubtract:
      // Destination minus source; Subtract is source minus destination. Min and Max ignore the
      // blend factors.
      return GL_FUNC_REVERSE_SUBTRACT;
    case BlendOp::Min:
      return GL_MIN;
    case BlendOp::Max:
      return GL_MAX;
    case BlendOp::Add:
      break;
  }
  return GL_FUNC_ADD;
}

}  // namespace

void GlStateCache::Apply(const RenderState& state) {
  if (state_ && *state_ == state) return;
  ApplyBlend(state);
  ApplyStencil(state.stencil);
  if (state.depthTest) {
    gl_.Enable(GL_DEPTH_TEST);
    // LEQUAL lets a later draw at the same depth cover an earlier one.
    gl_.DepthFunc(GL_LEQUAL);
  } else {
    gl_.Disable(GL_DEPTH_TEST);
  }
  gl_.DepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  if (state.cull == CullMode::Off) {
    gl_.Disable(GL_CULL_FACE);
  } else {
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
  }
  state_ = state;
}

void GlStateCache::ApplyBlend(const RenderState& state) {
  if (state.blend == BlendMode::Opaque) {
    gl_.Disable(GL_BLEND);
    return;
  }
  BlendFactors f = FactorsFor(state.blend);
  gl_.Enable(GL_BLEND);
  gl_.BlendFuncSeparate(f.srcColor, f.dstColor, f.srcAlpha, f.dstAlpha);
  gl_.BlendEquation(EquationFor(state.blendOp));
}

void GlStateCache::ApplyStencil(const StencilState& stencil) {
  bool writeMask = stencil.mode == StencilMode::WriteMask;
  GLboolean color = writeMask ? GL_FALSE : GL_TRUE;
  // Set in every mode, so that leaving WriteMask turns colour writes back on.
  gl_.ColorMask(color, color, color, color);
  switch (stencil.mode) {
    case StencilMode::Off:
      gl_.Disable(GL_STENCIL_TEST);
      return;
    case StencilMode::WriteMask:
      gl_.Enable(GL_STENCIL_TEST);
      gl_.StencilFunc(GL_ALWAYS, stencil.ref, 0xFF);
      // The arguments are for stencil fail, depth fail and pass: ref is stored only where the
      // fragment passes both tests.
      gl_.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
      gl_.StencilMask(0xFF);
      return;
    case StencilMode::InsideMask:
    case StencilMode::OutsideMask:
      gl_.Enable(GL_STENCIL_TEST);
      gl_.StencilFunc(stencil.mode == StencilMode::InsideMask ? GL_EQUAL : GL_NOTEQUAL, stencil.ref, 0xFF);
      gl_.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      // Drawing against the mask must not alter it, so stencil writes are closed.
      gl_.StencilMask(0x00);
      return;
  }
}

void GlStateCache::ApplyViewport(IntRect viewport) {
  if (viewport_ && *viewport_ == viewport) return;
  gl_.Viewport(viewport.x, viewport.y, viewport.width, viewport.height);
  viewport_ = viewport;
}

void GlStateCache::ApplyScissor(std::optional<IntRect> scissor) {
  // An empty scissor_ is a real setting, meaning no scissor, so a separate flag has to say whether
  // it is known.
  if (scissorKnown_ && scissor_ == scissor) return;
  if (scissor) {
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Scissor(scissor->x, scissor->y, scissor->width, scissor->height);
  } else {
    gl_.Disable(GL_SCISSOR_TEST);
  }
  scissor_ = scissor;
  scissorKnown_ = true;
}

void GlStateCache::OpenWriteMasks() {
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.DepthMask(GL_TRUE);
  gl_.StencilMask(0xFF);
  // The masks no longer match the recorded state, so the next Apply must send it all again. The
  // scissor is left alone and still limits a clear.
  state_.reset();
}

void GlStateCache::Forget() {
  state_.reset();
  viewport_.reset();
  scissorKnown_ = false;
}

}  // namespace engine::gpu::gl
