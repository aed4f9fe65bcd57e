#pragma once
// Clips everything below its object to the shape of the graphic on the same object (its
// opaque pixels), through the stencil buffer; pointer hits are clipped to its rectangle.
// The target drawn into needs a stencil buffer (the window has one). Nested masks should
// lie inside the mask above them.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class Graphic;

class Mask : public Component, public ICanvasRaycastFilter {
 public:
  // Whether the masking graphic is drawn itself, or only shapes what is below it.
  bool showMaskGraphic = true;

  // The graphic on this object that gives the shape, or null.
  Graphic* graphic() const;
  bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const override;
  std::string TypeName() const override { return "Mask"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
