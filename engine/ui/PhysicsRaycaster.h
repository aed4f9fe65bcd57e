#pragma once
// Put on a camera: finds the nearest 3D mesh under a pointer (through the render module's
// mesh ray casts, on the layers of eventMask the camera also draws), with the texture
// coordinate of the point hit, so a finger can paint on a 3D toy. Mesh hits sort after the
// interface and 2D colliders.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class PhysicsRaycaster : public BaseRaycaster {
 public:
  int eventMask = ~0;  // bit n: layer n

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  std::string TypeName() const override { return "PhysicsRaycaster"; }
};

}  // namespace engine
