#include "engine/ui/RectMask2D.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
  auto* rt = dynamic_cast<const RectTransform*>(&transform());
  return !rt || ui::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
