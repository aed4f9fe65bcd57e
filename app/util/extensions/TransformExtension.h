#pragma once
// Finding children by name, path, layer or tag.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Library::Extensions {

class TransformExtension {
 public:
  // A direct child of that name if there is one, else a depth-first search in order.
  static engine::Transform* FindDeepChild(const engine::Transform& aParent, const std::string& aName);
  // Every descendant of that name, depth first, in order.
  static std::vector<engine::Transform*> FindAllDeepChildren(const engine::Transform& aParent, const std::string& aName);
  // The first direct child of that name, active or not.
  static engine::Transform* FindChildIncludingInactive(const engine::Transform& aParent, const std::string& name);
  // Follows child names step by step; none when a step is missing; an empty list gives
  // the starting parent.
  static engine::Transform* FindByHierarchy(engine::Transform& aParent, const std::vector<std::string>& hierarchy);

  // Finds or makes the named child (at local position zero) and returns its component T,
  // adding one if it has none.
  template <typename T>
  static T* FetchComponentInChild(engine::Transform& parent, const std::string& name) {
    engine::Transform* child = FindChildIncludingInactive(parent, name);
    if (!child) {
      child = &engine::GameObject::Create(name, &parent)->transform();
      child->SetLocalPosition({});
    }
    if (T* c = child->gameObject().GetComponent<T>()) return c;
    return child->gameObject().AddComponent<T>();
  }

  // The nearest T on a parent, grandparent, … (not on the transform itself).
  template <typename T>
  static T* GetComponentInParentRecursivly(const engine::Transform& t) {
    for (engine::Transform* p = t.parent(); p; p = p->parent())
      if (T* c = p->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  template <typename T>
  static std::vector<T*> GetComponentsInChildren(const engine::Transform& t, bool includeInactive = false) {
    return t.gameObject().GetComponentsInChildren<T>(includeInactive);
  }
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {

// Children (direct) or descendants (all, depth first), optionally filtered.
struct ChildFilter {
  std::optional<std::string> name;
  std::optional<int> layer;
  std::optional<std::string> tag;
  bool Matches(const engine::GameObject& g) const {
    return (!name || g.name() == *name) && (!layer || g.layer() == *layer) && (!tag || g.tag() == *tag);
  }
};

class TransformExtension {
 public:
  static std::vector<engine::Transform*> GetChildren(const engine::Transform& t, const ChildFilter& filter = {});
  static std::vector<engine::Transform*> GetAllDescendants(const engine::Transform& t, const ChildFilter& filter = {});
  // Layer filters by name use the engine's layer names ("Default" = 0, "UI" = 5, …).
  static int LayerFromName(const std::string& layerName);

  template <typename T>
  static std::vector<T*> GetChildrenComponents(const engine::Transform& t, const ChildFilter& filter = {}) {
    return Components<T>(GetChildren(t, filter));
  }
  template <typename T>
  static std::vector<T*> GetAllDescendantsComponents(const engine::Transform& t, const ChildFilter& filter = {}) {
    return Components<T>(GetAllDescendants(t, filter));
  }

 private:
  template <typename T>
  static std::vector<T*> Components(const std::vector<engine::Transform*>& ts) {
    std::vector<T*> out;
    for (auto* x : ts)
      if (T* c = x->gameObject().GetComponent<T>()) out.push_back(c);
    return out;
  }
};

}  // namespace Kavu::GameUtils
