#pragma once
// Sending an event to the handlers on an object, or to the nearest object up the
// hierarchy that has one. A handler's failure is logged and the others still run.
//
//   ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(hit, [&](IPointerClickHandler& h) {
//     h.OnPointerClick(data);
//   });
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ExecuteEvents {

// Logs a handler's failure with the object's name.
void ReportFailure(const Component& handler, const char* what);

// Whether `go` has an enabled, active component of handler kind H.
template <typename H>
bool CanHandle(const GameObject& go) {
  if (!go.activeInHierarchy()) return false;
  for (const auto& c : go.components())
    if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// Calls `call` on every such handler on `target`; true when there was one.
template <typename H, typename F>
bool Execute(GameObject* target, F&& call) {
  if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
  std::vector<std::pair<Ref<Component>, H*>> handlers;
  for (const auto& c : target->components())
    if (c->IsAlive() && c->isActiveAndEnabled())
      if (H* h = dynamic_cast<H*>(c.get())) handlers.emplace_back(Ref<Component>(c.get()), h);
  for (auto& [ref, handler] : handlers) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler switched it off
    try {
      call(*handler);
    } catch (const std::exception& ex) {
      ReportFailure(*c, ex.what());
    } catch (...) {
      ReportFailure(*c, "unknown exception");
    }
  }
  return !handlers.empty();
}

// The nearest object from `root` upwards that can handle H, or null.
template <typename H>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Sends to the nearest handler from `root` upwards; returns the object that took it.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
  GameObject* handler = GetEventHandler<H>(root);
  if (handler) Execute<H>(handler, std::forward<F>(call));
  return handler;
}

}  // namespace engine::ExecuteEvents
