/*
 * Turns a press into an event carrying the object, then a sound, and polls a caller's test for
 * when to destroy it.
 */
#include "app/games/popping/balloons/ObjectClickHandler.h"

#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace PoppingGames::PopTheBalloon {

void ObjectClickHandler::OnPointerDown(engine::PointerEventData&) {
  OnTap.Invoke(&gameObject());
  if (_tapSound)
    if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_tapSound);
}

// Runs after the Update movement, so the test sees the moved position. With no test set, the
// object is left alone.
void ObjectClickHandler::LateUpdate() {
  if (!CheckDestroyFunc) return;
  const engine::Vec3 p = transform().position();
  if (CheckDestroyFunc({p.x, p.y})) engine::Destroy(&gameObject());
}

}  // namespace PoppingGames::PopTheBalloon
