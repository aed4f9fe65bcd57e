/*
 * Draws the mask sprite's quad through one of two stencil materials, one writing 1 and the other
 * 0. Both use the same quad and cut-off, so an erase covers what was written only if sprite,
 * transform and cut-off stay unchanged in between.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Transform.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace engine {

Bounds SpriteMask::bounds() const {
  return _sprite ? _sprite->LocalBounds().Transformed(transform().localToWorldMatrix()) : Bounds{};
}

bool SpriteMask::GetWorldBounds(Bounds& out) const {
  if (!_sprite) return false;
  out = bounds();
  return true;
}

void SpriteMask::Draw(RenderContext& ctx) { DrawWith(ctx, 1); }

void SpriteMask::DrawErase(RenderContext& ctx) { DrawWith(ctx, 0); }

void SpriteMask::DrawWith(RenderContext& ctx, std::uint8_t ref) {
  if (!_sprite) return;
  // The materials are made on the first draw, as the stored cut-off starts at -1, and again after
  // a change.
  if (_materialCutoff != _alphaCutoff) {
    _materialCutoff = _alphaCutoff;
    for (gpu::Material* m : {&_write, &_erase}) {
      *m = gpu::Material(gpu::shaders::kSpriteMask);
      m->SetFloat("_Cutoff", _alphaCutoff);
    }
    _write.SetStencil({gpu::StencilMode::WriteMask, 1});
    _erase.SetStencil({gpu::StencilMode::WriteMask, 0});
  }
  gpu::SpriteQuad quad =
      gpu::SpriteQuad::Transformed(transform().localToWorldMatrix(), _sprite->LocalRect(), _sprite->UV());
  ctx.batch.Draw(quad, _sprite->texture, ref ? _write : _erase);
}

}  // namespace engine
