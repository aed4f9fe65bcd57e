/*
 * Feeds a rectangle's placement, and that of its direct children, into a hasher value by value.
 * The order of the calls matters, since each Add mixes into the running result.
 */
#include "engine/ui/LayoutSignature.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace engine::ui {

void AddRect(SignatureHasher& h, const RectTransform& rect) {
  Rect r = rect.rect();
  h.Add(r.width);
  h.Add(r.height);
  h.Add(rect.anchorMin().x);
  h.Add(rect.anchorMin().y);
  h.Add(rect.anchorMax().x);
  h.Add(rect.anchorMax().y);
  h.Add(rect.anchoredPosition().x);
  h.Add(rect.anchoredPosition().y);
  h.Add(rect.pivot().x);
  h.Add(rect.pivot().y);
}

void AddChildren(SignatureHasher& h, const RectTransform& rect) {
  h.Add(static_cast<std::uint64_t>(rect.childCount()));
  for (Transform* child : rect.children()) {
    // The address makes a reordered or replaced child count even when the rectangles are equal.
    h.Add(static_cast<const void*>(child));
    h.Add(static_cast<std::uint64_t>(child->gameObject().activeSelf()));
    if (auto* rc = RectTransform::Of(child)) AddRect(h, *rc);
  }
}

}  // namespace engine::ui
