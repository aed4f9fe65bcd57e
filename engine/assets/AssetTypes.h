#pragma once
// Kinds of asset the catalogue knows without help: text documents and object templates.
// Other modules register loaders for their own kinds (sprites, clips) by type name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A text document ("Category.json"), kept as bytes so binary files work too.
struct TextAsset {
  std::string name;
  std::string text;
  const std::string& bytes() const { return text; }
};

// An object template: a builder that makes the object tree under a parent.
struct ObjectTemplate {
  std::string address;
  std::function<GameObject*(Transform* parent)> build;
  // Makes an instance with lifecycle calls held until the tree is wired.
  GameObject* Instantiate(Transform* parent = nullptr) const;
};

// The catalogue's type names, as the manifest writes them.
template <typename T>
struct AssetTypeName;
template <>
struct AssetTypeName<TextAsset> {
  static constexpr const char* value = "TextAsset";
};
template <>
struct AssetTypeName<ObjectTemplate> {
  static constexpr const char* value = "GameObject";
};

}  // namespace engine
