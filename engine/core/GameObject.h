#pragma once
// A named node of a scene: tag, layer, active flag, a transform and components.
// The world owns game objects; this class owns its components.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates an object in the active scene (or under `parent`); rect = interface element.
  static GameObject* Create(std::string name, Transform* parent = nullptr, bool rect = false);
  // The first active object with this name, or the object at a "/"-joined path of names
  // from a root object.
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  const std::string& name() const { return _name; }
  void SetName(std::string n) { _name = std::move(n); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string t) { _tag = std::move(t); }
  bool CompareTag(const std::string& t) const { return _tag == t; }
  int layer() const { return _layer; }
  void SetLayer(int l) { _layer = l; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool on);

  Transform& transform() const { return *_transform; }
  Scene* scene() const { return _scene; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // Lookups by type are cached per object (misses too), because the event system and
  // the layout ask every element for the same few types every frame; the cache is
  // dropped whenever a component is added or removed.
  template <typename T>
  T* GetComponent() const {
    const std::type_info* want = &typeid(T);
    for (const auto& e : _single)
      if (e.type == want) return static_cast<T*>(e.found);
    T* found = nullptr;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) {
        found = t;
        break;
      }
    _single.push_back({want, static_cast<void*>(found)});
    return found;
  }
  // Calls fn for every component of type T, without building a list.
  template <typename T, typename F>
  void ForEachComponent(F&& fn) const {
    // A copy, so fn may add or remove components; objects rarely hold more than eight.
    const auto& found = PluralLookupFor<T>();
    if (found.size() > 8) {
      for (T* c : CastAll<T>(found)) fn(c);
      return;
    }
    void* copy[8];
    std::size_t n = found.size();
    std::copy(found.begin(), found.end(), copy);
    for (std::size_t i = 0; i < n; ++i) fn(static_cast<T*>(copy[i]));
  }
  template <typename T>
  std::vector<T*> GetComponents() const { return CastAll<T>(PluralLookupFor<T>()); }
  template <typename T>
  const std::vector<void*>& PluralLookupFor() const {
    const std::type_info* want = &typeid(T);
    for (const auto& e : _plural)
      if (e.type == want) return e.found;
    std::vector<void*> found;  // already T*, so reading back needs no cast
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->_destroyed) found.push_back(t);
    _plural.push_back({want, std::move(found)});
    return _plural.back().found;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

 private:
  friend class World;
  friend class Transform;
  GameObject() = default;
  void Attach(std::unique_ptr<Component> c);

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _destroyed = false;  // torn down or queued for it this frame
  Transform* _transform = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::size_t _worldIndex = 0;  // slot in the world's object list, for O(1) removal

  template <typename T>
  static std::vector<T*> CastAll(const std::vector<void*>& found) {
    std::vector<T*> out;
    out.reserve(found.size());
    for (void* c : found) out.push_back(static_cast<T*>(c));
    return out;
  }
  void ForgetLookups() const {
    _single.clear();
    _plural.clear();
  }
  struct SingleLookup {
    const std::type_info* type;
    void* found;  // a T* for that type
  };
  struct PluralLookup {
    const std::type_info* type;
    std::vector<void*> found;
  };
  mutable std::vector<SingleLookup> _single;
  mutable std::vector<PluralLookup> _plural;
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !_activeInHierarchy) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* c : _transform->children())
    if (auto* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !_activeInHierarchy) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : _transform->children()) {
    auto sub = c->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = _transform; t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const { return _gameObject->GetComponentInParent<T>(); }

}  // namespace engine
