/*
 * Turns a pointer position into one point in the 2D world and appends a hit for each collider
 * found there, so stacked sprites give several. Nothing is added when the camera is missing or
 * inactive, or when the position lies outside its pixel rectangle.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Camera* Physics2DRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* cam = eventCamera();
  if (!cam || !cam->isActiveAndEnabled()) return;
  Vec2 pos = eventData.position;
  if (!cam->pixelRect().Contains(pos)) return;
  Ray ray = cam->ScreenPointToRay({pos.x, pos.y, 0});
  Vec2 point = ray.origin.xy();
  if (!cam->orthographic) {
    // A perspective camera points into the 2D world's plane, z = 0.
    if (std::fabs(ray.direction.z) < 1e-6f) return;
    // Solves origin.z + t * direction.z = 0: from z = -10 with direction.z 0.5, t is 20. A
    // negative t puts the plane behind the camera.
    float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return;
    point = ray.GetPoint(t).xy();
  }
  Vec3 eye = cam->transform().position(), forward = cam->transform().forward();
  Physics2D::Current().SyncTransforms();  // colliders moved this frame are found where they are now
  for (Collider2D* collider : Physics2D::OverlapPointAll(point, eventMask & cam->cullingMask)) {
    GameObject& go = collider->gameObject();
    RaycastResult r;
    r.gameObject = &go;
    r.module = this;
    r.priority = 1;
    if (auto* renderer = go.GetComponent<Renderer>()) {
      r.sortingLayer = renderer->sortingLayerID();
      r.sortingOrder = renderer->sortingOrder();
    }
    r.worldPosition = {point.x, point.y, collider->transform().position().z};
    r.worldNormal = -forward;
    // Depth along the view direction, so a sideways offset from the eye does not count.
    r.distance = Vec3::Dot(r.worldPosition - eye, forward);
    r.screenPosition = pos;
    results.push_back(r);
  }
}

}  // namespace engine
