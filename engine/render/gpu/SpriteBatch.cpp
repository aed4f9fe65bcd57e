/*
 * Collects quads in CPU-side vectors and hands them to the device as one indexed draw. Draw
 * appends to the pending run while Continues accepts the texture id and material stamp; otherwise
 * it flushes and records a new key.
 */
#include "engine/render/gpu/SpriteBatch.h"

namespace engine::gpu {

void SpriteBatch::Begin(const Mat4& viewProjection) {
  // Pending quads must go out under the old view-projection, and before the draw count is reset.
  Flush();
  device_.SetViewProjection(viewProjection);
  drawCalls_ = 0;
}

bool SpriteBatch::Continues(const std::shared_ptr<Texture>& texture, const Material& material) const {
  return quads_ > 0 && quads_ < kMaxQuads && textureId_ == (texture ? texture->Id() : 0) &&
         materialStamp_ == material.Stamp();
}

void SpriteBatch::Draw(const SpriteQuad& quad, const std::shared_ptr<Texture>& texture,
                       const Material& material) {
  if (!Continues(texture, material)) {
    Flush();
    material_ = material;
    if (texture) material_.SetMainTexture(texture);
    textureId_ = texture ? texture->Id() : 0;
    materialStamp_ = material.Stamp();
  }
  // Indices count from the run's start: the second quad has base 4 and adds 4, 5, 6, 4, 6, 7.
  auto base = static_cast<std::uint32_t>(vertices_.size());
  const Rect& uv = quad.uv;
  vertices_.push_back({quad.corners[0], {uv.x, uv.y}, quad.color});
  vertices_.push_back({quad.corners[1], {uv.xMax(), uv.y}, quad.color});
  vertices_.push_back({quad.corners[2], {uv.xMax(), uv.yMax()}, quad.color});
  vertices_.push_back({quad.corners[3], {uv.x, uv.yMax()}, quad.color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  ++quads_;
}

void SpriteBatch::Flush() {
  if (quads_ == 0) return;
  device_.DrawVertices(vertices_, indices_, material_);
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
  quads_ = 0;
}

}  // namespace engine::gpu
