/*
 * Keeps a list of the enabled nail colliders and casts rays against their meshes. OnEnable and
 * OnDisable maintain the list, and the static RaycastAll walks it for the nearest hit.
 */
#include "app/games/nails/NailCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Built at the first call, so no collider can reach the list before it exists.
std::vector<NailCollider*>& NailCollider::Live() {
  static std::vector<NailCollider*> live;
  return live;
}

void NailCollider::OnEnable() { Live().push_back(this); }

void NailCollider::OnDisable() { std::erase(Live(), this); }

std::optional<engine::MeshRaycastHit> NailCollider::Raycast(const engine::Ray& ray) const {
  if (!sharedMesh || !isActiveAndEnabled()) return std::nullopt;
  return engine::RaycastMesh(ray, *sharedMesh, transform().localToWorldMatrix());
}

std::optional<engine::MeshRaycastHit> NailCollider::RaycastAll(const engine::Ray& ray, int layerMask,
                                                               NailCollider** hitCollider) {
  std::optional<engine::MeshRaycastHit> best;
  for (NailCollider* collider : Live()) {
    // Each layer is one bit: a collider on layer 3 is tested only if the mask contains 8.
    if ((layerMask & (1 << collider->gameObject().layer())) == 0) continue;
    auto hit = collider->Raycast(ray);
    // At equal distance the collider enabled earlier keeps the hit. Without a hit, hitCollider is
    // never written and the caller's pointer keeps its old value.
    if (!hit || (best && best->distance <= hit->distance)) continue;
    best = hit;
    if (hitCollider) *hitCollider = collider;
  }
  return best;
}
