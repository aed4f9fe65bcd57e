#pragma once
// Put on a camera: finds the 2D colliders under a pointer as that camera sees them, on the
// layers of eventMask the camera also draws. Hits sort by the sorting layer and order of a
// renderer on the collider's object (a sprite), then nearest the camera first.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  int eventMask = ~0;  // bit n: layer n

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  std::string TypeName() const override { return "Physics2DRaycaster"; }
};

}  // namespace engine
