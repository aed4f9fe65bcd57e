/*
 * Lets sprites that differ only by tint share one draw. SpriteTint reads the colour that goes into
 * the vertices, WithoutTint gives the material to draw them with, and SameApartFromTint compares
 * the rest by walking both property lists in step.
 */
#include "engine/render/gpu/SpriteTint.h"

#include <algorithm>
#include <type_traits>

#include "engine/render/gpu/BuiltinShaders.h"

namespace engine::gpu {

namespace {
constexpr std::string_view kTint = "_Color";

bool SameValue(const PropertyValue& a, const PropertyValue& b) {
  // Has to come first: std::get below throws when `b` holds another type than `a`.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        if constexpr (std::is_same_v<T, Mat4>)
          return std::equal(x.m, x.m + 16, y.m);
        else
          return x == y;  // textures by identity
      },
      a);
}

// The next entry at or after `i` that is not the tint.
std::size_t SkipTint(const std::vector<PropertyBlock::Entry>& entries, std::size_t i) {
  while (i < entries.size() && entries[i].name == kTint) ++i;
  return i;
}
}  // namespace

std::optional<Color> SpriteTint(const Material& material) {
  if (material.ShaderName() != shaders::kSpritesDefault) return std::nullopt;
  const PropertyValue* value = material.Properties().Find(kTint);
  const Vec4* tint = value ? std::get_if<Vec4>(value) : nullptr;
  // White would multiply to no change, so it counts as no tint, as does a value that is not a
  // Vec4.
  if (!tint || *tint == Vec4{1, 1, 1, 1}) return std::nullopt;
  return Color{tint->x, tint->y, tint->z, tint->w};
}

Material WithoutTint(const Material& material) {
  Material copy = material;
  copy.RemoveProperty(kTint);
  return copy;
}

bool SameApartFromTint(const Material& a, const Material& b) {
  if (a.ShaderName() != b.ShaderName() || !(a.StateOverrides() == b.StateOverrides())) return false;
  const auto& ea = a.Properties().Entries();
  const auto& eb = b.Properties().Entries();
  std::size_t i = SkipTint(ea, 0), j = SkipTint(eb, 0);
  // {_Color, A, B} against {A, _Color, B} compares A with A and B with B; both indexes then reach
  // 3, so they match. An entry left over on either side fails the last check.
  for (; i < ea.size() && j < eb.size(); i = SkipTint(ea, i + 1), j = SkipTint(eb, j + 1))
    if (ea[i].name != eb[j].name || !SameValue(ea[i].value, eb[j].value)) return false;
  return i == ea.size() && j == eb.size();
}

}  // namespace engine::gpu
