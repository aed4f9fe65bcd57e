#pragma once
// One thing a pointer ray hit: the object, the ray caster that found it and how it sorts
// against the other hits. Hits are sorted topmost first.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class BaseRaycaster;
class GameObject;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;  // null for hits of the 3D mesh hook
  float distance = 0;         // from the camera (0 for overlay canvases)
  int depth = 0;              // drawing order within a canvas; higher is on top
  int sortingLayer = 0;       // sorting layer id of the canvas or sprite
  int sortingOrder = 0;
  int priority = 0;           // 0 interface, 1 2D physics, 2 3D meshes: lower wins
  int index = 0;              // order of discovery, the last tie-breaker
  Vec3 worldPosition;
  Vec3 worldNormal;
  Vec2 screenPosition;
  Vec2 textureCoord;  // 3D mesh hits

  bool isValid() const { return static_cast<bool>(gameObject); }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
