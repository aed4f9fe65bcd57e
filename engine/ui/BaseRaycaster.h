#pragma once
// Something that finds what lies under a pointer: the interface of a canvas, the 2D
// colliders a camera sees. Enabled ray casters take part in every pointer's ray cast.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

class BaseRaycaster : public Component {
 public:
  // Appends what lies under eventData.position, each hit's sort fields filled in.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera screen points go through; null for overlay canvases.
  virtual Camera* eventCamera() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
