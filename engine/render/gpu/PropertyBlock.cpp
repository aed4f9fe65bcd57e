/*
 * Keeps named values in a flat list that is searched from the front. Set replaces an entry of the
 * same name, so names stay unique and the first match is the only one. The typed getters all go
 * through Find and then check which type the variant holds, without converting between types.
 */
#include "engine/render/gpu/PropertyBlock.h"

#include <algorithm>

namespace engine::gpu {

void PropertyBlock::Set(std::string_view name, PropertyValue value) {
  for (Entry& e : entries_)
    if (e.name == name) {
      // The new value may be of another type, after which getters for the old type give their
      // fallback.
      e.value = std::move(value);
      return;
    }
  entries_.push_back({std::string(name), std::move(value)});
}

bool PropertyBlock::Remove(std::string_view name) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

// The pointer leads into the list, so adding or removing a property can leave it dangling.
const PropertyValue* PropertyBlock::Find(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return &e.value;
  return nullptr;
}

float PropertyBlock::GetFloat(std::string_view name, float fallback) const {
  const PropertyValue* v = Find(name);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : fallback;
}

int PropertyBlock::GetInt(std::string_view name, int fallback) const {
  const PropertyValue* v = Find(name);
  // Rounds to nearest, halves away from zero: 2.6 gives 3. Ints pass through a float, so beyond
  // 16777216 some come back changed.
  return v && std::holds_alternative<float>(*v) ? static_cast<int>(std::lround(std::get<float>(*v)))
                                                : fallback;
}

Vec4 PropertyBlock::GetVector(std::string_view name, Vec4 fallback) const {
  const PropertyValue* v = Find(name);
  return v && std::holds_alternative<Vec4>(*v) ? std::get<Vec4>(*v) : fallback;
}

Color PropertyBlock::GetColor(std::string_view name, Color fallback) const {
  const PropertyValue* v = Find(name);
  if (!v || !std::holds_alternative<Vec4>(*v)) return fallback;
  const Vec4& c = std::get<Vec4>(*v);
  return {c.x, c.y, c.z, c.w};
}

Mat4 PropertyBlock::GetMatrix(std::string_view name, const Mat4& fallback) const {
  const PropertyValue* v = Find(name);
  return v && std::holds_alternative<Mat4>(*v) ? std::get<Mat4>(*v) : fallback;
}

// A stored null texture and a missing property both give nullptr; Has tells them apart.
std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view name) const {
  const PropertyValue* v = Find(name);
  return v && std::holds_alternative<std::shared_ptr<Texture>>(*v) ? std::get<std::shared_ptr<Texture>>(*v)
                                                                   : nullptr;
}

}  // namespace engine::gpu
