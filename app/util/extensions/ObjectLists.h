#pragma once
// Switching lists of scene objects on and off. Lists hold Refs or plain pointers; empty
// and destroyed entries are skipped rather than followed.
#include <vector>

#include "engine/core/GameObject.h"

namespace Library::Extensions::detail {

inline engine::GameObject* AsObject(engine::GameObject* g) { return g; }
inline engine::GameObject* AsObject(const engine::Ref<engine::GameObject>& g) { return g.Get(); }
template <typename C>
engine::GameObject* AsObject(const engine::Ref<C>& c) {
  C* p = c.Get();
  return p ? &p->gameObject() : nullptr;
}

template <typename List>
void SetAllActive(const List& list, bool on) {
  for (const auto& entry : list)
    if (engine::GameObject* g = AsObject(entry)) g->SetActive(on);
}

template <typename T>
void RemoveDestroyed(std::vector<engine::Ref<T>>& list) {
  std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
}

}  // namespace Library::Extensions::detail
