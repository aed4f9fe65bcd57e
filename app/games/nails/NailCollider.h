#pragma once
// The touchable shape of a nail: a mesh placed by its object's transform, hit by rays from
// the camera. The nail's finger taps and the painter's hit test both ask these colliders,
// so switching one off makes its nail untouchable without hiding it.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRaycast.h"

class NailCollider : public engine::Component {
 public:
  std::shared_ptr<engine::Mesh> sharedMesh;

  // The hit of this collider alone (none while it is off or its object inactive).
  std::optional<engine::MeshRaycastHit> Raycast(const engine::Ray& ray) const;
  // The nearest hit over every live collider on the layers of `layerMask`, and its collider.
  static std::optional<engine::MeshRaycastHit> RaycastAll(const engine::Ray& ray, int layerMask,
                                                          NailCollider** hitCollider = nullptr);

  std::string TypeName() const override { return "NailCollider"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  static std::vector<NailCollider*>& Live();
};
