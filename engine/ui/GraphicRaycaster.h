#pragma once
// Finds the graphics of the canvas on its object under a pointer: those that are ray
// targets, contain the point, are not clipped away by a mask and sit under no canvas group
// that lets rays through; the one drawn last (on top) first. Nested canvases are included
// unless they override sorting or have a ray caster of their own.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  Canvas* canvas() const;
  std::string TypeName() const override { return "GraphicRaycaster"; }
};

}  // namespace engine
