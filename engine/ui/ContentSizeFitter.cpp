/*
 * Measures the content through LayoutUtility and resizes the object's own rectangle to match, one
 * axis at a time. Changing a fit mode, enabling or disabling marks the rectangle for a new layout,
 * and while enabled the component is also watched by the UISystem.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  auto* rt = RectTransform::Of(&transform());
  if (!rt || _fit[axis] == FitMode::Unconstrained) return;
  float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                              : LayoutUtility::GetPreferredSize(*rt, axis);
  float current = axis == 0 ? rt->rect().width : rt->rect().height;
  // Skips differences too small to matter, so a rectangle that already fits is not set again.
  if (std::fabs(current - size) > 1e-4f)
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// Hashes the rectangle and its children; without a RectTransform it is the hash of nothing added.
std::uint64_t ContentSizeFitter::LayoutSignature() const {
  ui::SignatureHasher h;
  if (auto* rt = RectTransform::Of(&transform())) {
    ui::AddRect(h, *rt);
    ui::AddChildren(h, *rt);
  }
  return h.value();
}

void ContentSizeFitter::SetDirty() {
  if (auto* rt = RectTransform::Of(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::OnEnable() {
  ui::UISystem::Current().Watch(this, this);
  SetDirty();
}

void ContentSizeFitter::OnDisable() {
  if (auto* sys = ui::UISystem::Find()) sys->Unwatch(this);
  // Marked on disabling too, so the layout is worked out again without this fitter.
  SetDirty();
}

}  // namespace engine
