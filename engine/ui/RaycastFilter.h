#pragma once
// A component that narrows where pointer rays may hit the graphics on its object and
// below it (masks clip hits to their rectangle; an image may refuse its clear pixels).
#include "engine/core/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
