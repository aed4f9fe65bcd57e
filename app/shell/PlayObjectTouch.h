#pragma once
// The tap rule of the home screen's play objects: a touch fires only when it begins and
// ends on a collider of the same object, tagged "Player", while neither the parental gate
// nor the settings panel is open. Hits come from the 2D physics ray caster of the main
// camera, so what the finger touches is what the camera shows under it.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class PlayObjectTouch {
 public:
  // Reads this frame's first touch; true when the play object's action should run.
  bool Poll();
  engine::GameObject* remembered() const { return _raycastHitGO.Get(); }

  // The object whose collider lies topmost under a screen point, or null.
  static engine::GameObject* HitAt(engine::Vec2 screenPoint);

 private:
  engine::Ref<engine::GameObject> _raycastHitGO;
};
