/*
 * Turns a sprite and its settings into quads for the batch. Draw picks the material, then emits
 * one quad or one per 9-slice piece, each mirrored in local space before the object's matrix is
 * applied. The bounds go through the same mirroring, so they follow the flipped picture when the
 * pivot is off centre.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/NineSlice.h"
#include "engine/render/gpu/SpriteBatch.h"

namespace engine {

namespace {
// Mirrors a piece about the pivot: the rectangle swaps sides and the texture runs backwards.
void Mirror(Rect& local, Rect& uv, bool x, bool y) {
  if (x) {
    // A span of -1..2 becomes -2..1. The rectangle's width stays positive; only the uv width turns
    // negative.
    local.x = -local.xMax();
    // The far edge is read before the width is negated: u 0.25..0.75 becomes x 0.75 with width
    // -0.5.
    uv.x = uv.xMax();
    uv.width = -uv.width;
  }
  if (y) {
    local.y = -local.yMax();
    uv.y = uv.yMax();
    uv.height = -uv.height;
  }
}
}  // namespace

Vec2 SpriteRenderer::size() const {
  // One positive component is enough for the set size to count, so {4, 0} is used as it stands.
  if (_size.x > 0 || _size.y > 0) return _size;
  return _sprite ? _sprite->WorldSize() : Vec2{};
}

Rect SpriteRenderer::LocalRect() const {
  if (!_sprite) return {};
  if (_drawMode == SpriteDrawMode::Simple) return _sprite->LocalRect();
  Vec2 s = size();
  // The pivot is a fraction of the size: 0.5 with a width of 4 starts the box at -2.
  return {-_sprite->pivot.x * s.x, -_sprite->pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::localBounds() const {
  if (!_sprite) return {};
  Rect r = LocalRect();
  Rect uv{};
  Mirror(r, uv, _flipX, _flipY);
  return Bounds::FromMinMax({r.x, r.y, 0}, {r.xMax(), r.yMax(), 0});
}

Bounds SpriteRenderer::bounds() const { return localBounds().Transformed(transform().localToWorldMatrix()); }

bool SpriteRenderer::GetWorldBounds(Bounds& out) const {
  if (!_sprite) return false;
  out = bounds();
  return true;
}

const gpu::Material& SpriteRenderer::DrawMaterial() {
  if (!_material) return DefaultSpriteMaterial(_maskInteraction);
  if (_maskInteraction == SpriteMaskInteraction::None) return *_material;
  // The user's material may be shared, so the stencil goes on a private copy. _maskedFor starts as
  // None, which never gets this far, so the first masked draw always builds the copy.
  if (_maskedFrom != _material->Stamp() || _maskedFor != _maskInteraction) {
    _maskedFrom = _material->Stamp();
    _maskedFor = _maskInteraction;
    _masked = *_material;
    _masked.SetStencil(StencilFor(_maskInteraction));
  }
  return _masked;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!_sprite) return;
  const gpu::Material& material = DrawMaterial();
  Mat4 model = transform().localToWorldMatrix();
  if (_drawMode == SpriteDrawMode::Simple) {
    Rect local = _sprite->LocalRect(), uv = _sprite->UV();
    Mirror(local, uv, _flipX, _flipY);
    ctx.batch.Draw(gpu::SpriteQuad::Transformed(model, local, uv, _color), _sprite->texture, material);
    return;
  }
  // Mirroring each piece about the common pivot also swaps the pieces' places, so the left border
  // ends up on the right.
  for (SlicePiece piece : NineSlice(*_sprite, size())) {
    Mirror(piece.local, piece.uv, _flipX, _flipY);
    ctx.batch.Draw(gpu::SpriteQuad::Transformed(model, piece.local, piece.uv, _color), _sprite->texture,
                   material);
  }
}

}  // namespace engine
