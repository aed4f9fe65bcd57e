/*
 * Tests pointer hits against the object's own rectangle; an object without a RectTransform lets
 * every point through.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
  auto* rt = RectTransform::Of(&transform());
  return !rt || ui::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
