/*
 * Turns a sprite and its outline into a textured triangle fan when SetSprite is called, and draws
 * that stored fan each time. Rebuild fills the vertices and indices; the bounds, the outline query
 * and Draw read only those. With no sprite the fan is empty, so there are no bounds and nothing is
 * drawn.
 */
#include "app/games/fidget/OutlinedSpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteMaterials.h"
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/SpriteBatch.h"

void OutlinedSpriteRenderer::SetSprite(std::shared_ptr<engine::Sprite> sprite, std::vector<engine::Vec2> outline) {
  _sprite = std::move(sprite);
  _outline = std::move(outline);
  if (_outline.size() < 3) _outline = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  Rebuild();
}

void OutlinedSpriteRenderer::Rebuild() {
  _vertices.clear();
  _indices.clear();
  if (!_sprite) return;
  _material = engine::DefaultSpriteMaterial();
  _material.SetMainTexture(_sprite->texture);
  const engine::Rect local = _sprite->LocalRect(), uv = _sprite->UV();
  for (engine::Vec2 p : _outline) {
    // The same affine map from picture to place and texture the sprite's quad uses, so every
    // pixel inside the outline samples what the quad would have.
    const float fx = p.x + 0.5f, fy = p.y + 0.5f;
    _vertices.push_back({{local.x + fx * local.width, local.y + fy * local.height, 0},
                         {uv.x + fx * uv.width, uv.y + fy * uv.height}});
  }
  // Four corners give the triangles 0,1,2 and 0,2,3. The fan covers the shape exactly only while
  // the outline is convex.
  for (std::uint32_t i = 1; i + 1 < _vertices.size(); ++i) _indices.insert(_indices.end(), {0u, i, i + 1});
}

std::vector<engine::Vec2> OutlinedSpriteRenderer::LocalOutline() const {
  std::vector<engine::Vec2> corners;
  for (const auto& v : _vertices) corners.push_back({v.position.x, v.position.y});
  return corners;
}

bool OutlinedSpriteRenderer::GetWorldBounds(engine::Bounds& out) const {
  if (_vertices.empty()) return false;
  const engine::Mat4 model = transform().localToWorldMatrix();
  // The box starts at a real corner; starting from a default box could stretch it to a point
  // outside the shape.
  out = engine::Bounds::FromMinMax(model.MultiplyPoint(_vertices[0].position), model.MultiplyPoint(_vertices[0].position));
  for (const auto& v : _vertices) out.Encapsulate(model.MultiplyPoint(v.position));
  return true;
}

void OutlinedSpriteRenderer::Draw(engine::RenderContext& ctx) {
  if (_vertices.empty()) return;
  // Sprites batched earlier must reach the device first, or they would be painted over this one.
  ctx.batch.Flush();
  ctx.device.DrawVertices(_vertices, _indices, _material, transform().localToWorldMatrix());
}
