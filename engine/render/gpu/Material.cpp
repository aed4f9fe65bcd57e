/*
 * Every edit here stores its value first and then takes a fresh stamp from one process-wide
 * counter, so comparing two stamps can stand in for comparing two materials. A new setter has to
 * call Touch too, or the edited material would still match its older copies.
 */
#include "engine/render/gpu/Material.h"

#include <atomic>

namespace engine::gpu {

namespace {
std::uint64_t NextStamp() {
  // Relaxed order is enough: only the uniqueness of the number matters, and it orders no other
  // memory.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

Material::Material(std::string shaderName) : shader_(std::move(shaderName)), stamp_(NextStamp()) {}

void Material::Touch() { stamp_ = NextStamp(); }

void Material::SetShader(std::string shaderName) {
  shader_ = std::move(shaderName);
  Touch();
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  properties_.SetTexture(name, std::move(texture));
  Touch();
}

void Material::SetColor(std::string_view name, Color color) {
  properties_.SetColor(name, color);
  Touch();
}

void Material::SetFloat(std::string_view name, float value) {
  properties_.SetFloat(name, value);
  Touch();
}

void Material::SetInt(std::string_view name, int value) {
  properties_.SetInt(name, value);
  Touch();
}

void Material::SetVector(std::string_view name, Vec4 value) {
  properties_.SetVector(name, value);
  Touch();
}

void Material::SetMatrix(std::string_view name, const Mat4& value) {
  properties_.SetMatrix(name, value);
  Touch();
}

bool Material::RemoveProperty(std::string_view name) {
  bool removed = properties_.Remove(name);
  // A name that was not found changed nothing, so the stamp stays and still matches the copies.
  if (removed) Touch();
  return removed;
}

void Material::SetBlendMode(BlendMode mode) {
  overrides_.blend = mode;
  Touch();
}

void Material::SetStencil(StencilState stencil) {
  overrides_.stencil = stencil;
  Touch();
}

void Material::SetDepth(bool test, bool write) {
  overrides_.depthTest = test;
  overrides_.depthWrite = write;
  Touch();
}

void Material::SetCull(CullMode cull) {
  overrides_.cull = cull;
  Touch();
}

void Material::ClearStateOverrides() {
  // The "_BlendOp" value survives this, since it lives in properties_.
  overrides_ = {};
  Touch();
}

}  // namespace engine::gpu
