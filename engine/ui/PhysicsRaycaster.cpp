/*
 * Casts one ray through the pointer position, as far as the camera's far clip distance, and
 * appends at most one hit. The results stay untouched when the camera is missing or inactive, or
 * the position lies outside its pixel rectangle.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* cam = eventCamera();
  if (!cam || !cam->isActiveAndEnabled()) return;
  Vec2 pos = eventData.position;
  if (!cam->pixelRect().Contains(pos)) return;
  Ray ray = cam->ScreenPointToRay({pos.x, pos.y, 0});
  auto hit = RaycastMeshes(ray, cam->farClipPlane, eventMask & cam->cullingMask);
  // A hit without a renderer has no object to report, so it is dropped.
  if (!hit || !hit->renderer) return;
  RaycastResult r;
  r.gameObject = &hit->renderer->gameObject();
  r.module = this;
  r.priority = 2;
  r.distance = hit->distance;
  r.worldPosition = hit->point;
  r.worldNormal = hit->normal;
  r.textureCoord = hit->textureCoord;
  r.screenPosition = pos;
  results.push_back(r);
}

}  // namespace engine
