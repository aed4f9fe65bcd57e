#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Visits the enabled groups from `go` upwards until one ignores its parents; `visit`
// returns false to stop early.
template <typename F>
void ForEachGroup(const GameObject& go, F&& visit) {
  for (Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!visit(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject& go) {
  bool on = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    on = g.interactable;
    return on;
  });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& go) {
  bool on = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    on = g.blocksRaycasts;
    return on;
  });
  return on;
}

}  // namespace engine
