/*
 * Takes the first enabled graphic on the object as the shape, and tests pointer positions against
 * the rectangle alone.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

Graphic* Mask::graphic() const {
  for (Graphic* g : gameObject().GetComponents<Graphic>())
    if (g->enabled()) return g;
  return nullptr;
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint, const Camera* eventCamera) const {
  auto* rt = RectTransform::Of(&transform());
  // Without a rectangle there is nothing to clip to, so the point passes.
  return !rt || ui::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
