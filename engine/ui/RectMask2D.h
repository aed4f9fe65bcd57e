#pragma once
// Clips everything below its object to its rectangle (as the screen sees it: a rotated
// rectangle clips to its bounding box), in drawing and in pointer hits. Cheap: a scissor.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class RectMask2D : public Component, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;
  std::string TypeName() const override { return "RectMask2D"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
