#pragma once
// Settings shared by everything under an object: a fade (alpha multiplies every graphic's
// colour), whether the selectables below take input, and whether the graphics below catch
// pointer rays at all. A group marked ignoreParentGroups stops the groups above it.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // What the groups on `go` and above it add up to.
  static float AlphaAt(const GameObject& go);
  static bool InteractableAt(const GameObject& go);
  static bool BlocksRaycastsAt(const GameObject& go);

  std::string TypeName() const override { return "CanvasGroup"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
