#include "engine/render/gpu/SpriteBatch.h"

#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/SpriteTint.h"

namespace engine::gpu {

void SpriteBatch::Begin(const Mat4& viewProjection) {
  // Pending quads must go out under the old view-projection, and before the draw count is reset.
  Flush();
  device_.SetViewProjection(viewProjection);
  drawCalls_ = 0;
}

// The same material as last time is the common case and costs a comparison of stamps;
// another one continues the run only if all that sets it apart is a tint.
bool SpriteBatch::Continues(const std::shared_ptr<Texture>& texture, const Material& material) const {
  if (quads_ == 0 || quads_ >= kMaxQuads || textureId_ != (texture ? texture->Id() : 0)) return false;
  if (materialStamp_ == material.Stamp()) return true;
  // For other shaders "_Color" may be anything, so only equal stamps are known to match.
  return first_.ShaderName() == shaders::kSpritesDefault && SameApartFromTint(first_, material);
}

void SpriteBatch::StartRun(const std::shared_ptr<Texture>& texture, const Material& material) {
  Flush();
  first_ = material;
  material_ = SpriteTint(material) ? WithoutTint(material) : material;
  if (texture) material_.SetMainTexture(texture);
  textureId_ = texture ? texture->Id() : 0;
}

void SpriteBatch::Draw(const SpriteQuad& quad, const std::shared_ptr<Texture>& texture,
                       const Material& material) {
  if (!Continues(texture, material)) StartRun(texture, material);
  if (materialStamp_ != material.Stamp()) {
    materialStamp_ = material.Stamp();
    tint_ = SpriteTint(material).value_or(Color::White());
  }
  auto base = static_cast<std::uint32_t>(vertices_.size());
  const Rect& uv = quad.uv;
  Color color = quad.color * tint_;
  vertices_.push_back({quad.corners[0], {uv.x, uv.y}, color});
  vertices_.push_back({quad.corners[1], {uv.xMax(), uv.y}, color});
  vertices_.push_back({quad.corners[2], {uv.xMax(), uv.yMax()}, color});
  vertices_.push_back({quad.corners[3], {uv.x, uv.yMax()}, color});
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
