#pragma once
// A shader chosen by name plus the values of its inputs, set by name, and the parts of
// the render state this material wants for itself. Plain CPU data, the same for every
// device: copy it freely (textures are shared, not copied).
//
//   Material paint("Hidden/Paint");
//   paint.SetTexture("_MaskTex", mask);
//   paint.SetColor("_BrushColor", Color{1, 0, 0, 1});
//   paint.SetInt("_BlendOp", 2);  // reverse subtract: the eraser
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/gpu/PropertyBlock.h"
#include "engine/render/gpu/RenderState.h"

namespace engine::gpu {

class Material {
 public:
  explicit Material(std::string shaderName = "Sprites/Default");

  const std::string& ShaderName() const { return shader_; }
  void SetShader(std::string shaderName);

  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  void SetColor(std::string_view name, Color color);
  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetVector(std::string_view name, Vec4 value);
  void SetMatrix(std::string_view name, const Mat4& value);
  bool RemoveProperty(std::string_view name);

  bool HasProperty(std::string_view name) const { return properties_.Has(name); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return properties_.GetTexture(name); }
  Color GetColor(std::string_view name) const { return properties_.GetColor(name); }
  float GetFloat(std::string_view name) const { return properties_.GetFloat(name); }
  int GetInt(std::string_view name) const { return properties_.GetInt(name); }
  Vec4 GetVector(std::string_view name) const { return properties_.GetVector(name); }
  Mat4 GetMatrix(std::string_view name) const { return properties_.GetMatrix(name); }
  const PropertyBlock& Properties() const { return properties_; }

  // "_MainTex" and "_Color", the inputs nearly every shader has.
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainColor(Color color) { SetColor("_Color", color); }

  // Render state chosen by this material; what is left unset comes from the shader.
  void SetBlendMode(BlendMode mode);
  void SetBlendOp(BlendOp op) { SetInt("_BlendOp", static_cast<int>(op)); }  // same as the property
  void SetStencil(StencilState stencil);
  void SetDepth(bool test, bool write);
  void SetCull(CullMode cull);
  void ClearStateOverrides();
  const RenderStateOverrides& StateOverrides() const { return overrides_; }

  // Changes with every edit; a copy keeps its original's stamp until either is edited.
  // Equal stamps therefore mean equal contents, which is what lets a batch keep going.
  std::uint64_t Stamp() const { return stamp_; }

 private:
  void Touch();

  std::string shader_;
  PropertyBlock properties_;
  RenderStateOverrides overrides_;
  std::uint64_t stamp_;
};

}  // namespace engine::gpu
