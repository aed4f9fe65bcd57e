/*
 * Keeps enabled ray casters registered with the UI system, and finds the camera behind a pointer's
 * press or current hit, or null without a ray caster.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace engine {

void BaseRaycaster::OnEnable() { ui::UISystem::Current().Add(this); }

void BaseRaycaster::OnDisable() {
  // Find may return null, leaving nothing to unregister from.
  if (auto* sys = ui::UISystem::Find()) sys->Remove(this);
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* m = pointerPressRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  BaseRaycaster* m = pointerCurrentRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

}  // namespace engine
