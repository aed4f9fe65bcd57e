#pragma once
// Shader inputs set by name ("_MainTex", "_Color", "_BlendOp", …). At draw time every
// uniform of the shader is looked up here by its own name; a colour is stored as a
// vector (r, g, b, a) and an int as a float, as shaders see them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gpu {

class Texture;

using PropertyValue = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

class PropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetInt(std::string_view name, int value) { Set(name, static_cast<float>(value)); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetColor(std::string_view name, Color c) { Set(name, Vec4{c.r, c.g, c.b, c.a}); }
  void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
  void Set(std::string_view name, PropertyValue value);
  bool Remove(std::string_view name);
  void Clear() { entries_.clear(); }

  // nullptr when the block has no property of that name.
  const PropertyValue* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // Typed reads; a missing property or one of another type gives `fallback`.
  float GetFloat(std::string_view name, float fallback = 0) const;
  int GetInt(std::string_view name, int fallback = 0) const;
  Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  Mat4 GetMatrix(std::string_view name, const Mat4& fallback = {}) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

  struct Entry {
    std::string name;
    PropertyValue value;
  };
  // A handful of properties per material: a flat list beats a hash map here.
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine::gpu
