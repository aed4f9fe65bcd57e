/*
 * Queues a layout rebuild for the element's rectangle, or does nothing without one.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
  if (auto* rt = RectTransform::Of(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace engine
