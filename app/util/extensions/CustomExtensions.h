#pragma once
// Child and component helpers of the maker's utility library, and the app's own list
// helpers of the same name in the global namespace.
#include <functional>
#include <string>
#include <vector>

#include "app/util/extensions/ObjectLists.h"
#include "app/util/pure/CollectionsExtension.h"
#include "app/util/pure/DictionaryExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace Library::Extensions {

class CustomExtensions {
 public:
  // The direct child objects, in order.
  static std::vector<engine::GameObject*> GetAllChilds(const engine::GameObject& gameObj) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* c : gameObj.transform().children()) out.push_back(&c->gameObject());
    return out;
  }

  // Component T of each direct child in order; an empty entry for a child without one.
  template <typename T>
  static std::vector<T*> GetChildComponents(const engine::Transform& parent) {
    std::vector<T*> out;
    for (engine::Transform* c : parent.children()) out.push_back(c->gameObject().GetComponent<T>());
    return out;
  }
  template <typename T>
  static std::vector<T*> GetChildComponents(const engine::GameObject& gameObj) {
    return GetChildComponents<T>(gameObj.transform());
  }

  // The existing component, or a new one on which `initializer` runs (only then).
  template <typename T>
  static T* GetOrAddComponent(engine::GameObject& gameObject, const std::function<void(T&)>& initializer = {}) {
    if (T* existing = gameObject.GetComponent<T>()) return existing;
    T* added = gameObject.AddComponent<T>();
    if (initializer) initializer(*added);
    return added;
  }
};

}  // namespace Library::Extensions

// The app's own helpers.
class CustomExtensions {
 public:
  template <typename List>
  static void EnableAll(const List& list) { Library::Extensions::detail::SetAllActive(list, true); }
  template <typename List>
  static void DisableAll(const List& list) { Library::Extensions::detail::SetAllActive(list, false); }
  // Drops entries whose object has been destroyed.
  template <typename T>
  static void RemoveNullEntries(std::vector<engine::Ref<T>>& list) { Library::Extensions::detail::RemoveDestroyed(list); }

  // Switches each object's 2D collider; an object without one is logged and skipped.
  template <typename List>
  static void EnableAllColliders(const List& list) { SetColliders(list, true); }
  template <typename List>
  static void DisableAllColliders(const List& list) { SetColliders(list, false); }

  // Appends component T of each direct child of `gameObj` (an empty entry where a child
  // has none, as the lists that use this expect one entry per child).
  template <typename T>
  static void AddAllChildComponents(std::vector<T*>& list, const engine::GameObject& gameObj) {
    try {
      for (engine::Transform* c : gameObj.transform().children()) list.push_back(c->gameObject().GetComponent<T>());
    } catch (const std::exception& ex) {
      engine::Log::Error(ex.what());
    }
  }

  template <typename T>
  static void Shuffle(std::vector<T>& list) { Library::Extensions::CollectionsExtension::Shuffle(list); }

 private:
  template <typename List>
  static void SetColliders(const List& list, bool on) {
    for (const auto& entry : list) {
      engine::GameObject* g = Library::Extensions::detail::AsObject(entry);
      if (!g) continue;
      if (auto* c = g->GetComponent<engine::Collider2D>())
        c->SetEnabled(on);
      else
        engine::Log::Error(g->name() + ": no Collider2D to " + (on ? "enable" : "disable"));
    }
  }

 public:
  template <typename K, typename V, typename H>
  static auto Shuffle(const Library::Extensions::OrderedDictionary<K, V, H>& d) {
    return Library::Extensions::DictionaryExtension::Shuffle(d);
  }
};
