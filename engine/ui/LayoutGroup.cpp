/*
 * Shared machinery for layout groups: it gathers the children to arrange, keeps the size totals
 * per axis, and turns insets and sizes into anchors, positions and size deltas. The totals stored
 * by SetLayoutInputForAxis are what the size getters report to an outer group. While enabled, the
 * group is watched by the UISystem, and its signature covers its own rectangle and its direct
 * children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(&transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Cleared before the early return, so pointers from an earlier run cannot linger.
  _rectChildren.clear();
  RectTransform* self = rectTransform();
  if (!self) return;
  for (Transform* child : self->children()) {
    auto* rect = RectTransform::Of(child);
    if (!rect || !rect->gameObject().activeInHierarchy()) continue;
    bool ignored = false;
    for (const auto& c : rect->gameObject().components()) {
      auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get());
      if (ignorer && c->enabled() && ignorer->ignoreLayout()) ignored = true;
    }
    if (!ignored) _rectChildren.push_back(rect);
  }
}

std::uint64_t LayoutGroup::LayoutSignature() const {
  ui::SignatureHasher h;
  if (RectTransform* self = rectTransform()) {
    ui::AddRect(h, *self);
    ui::AddChildren(h, *self);
  }
  return h.value();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  int a = static_cast<int>(_childAlignment);
  // The anchor's value is read as row * 3 + column: 5 gives column 2, so 1 across, and row 1, so
  // 0.5 down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.horizontal() : _padding.vertical());
  RectTransform* self = rectTransform();
  float available = self ? (axis == 0 ? self->rect().width : self->rect().height) : 0;
  // Negative when the content is too big. With width 200, padding 10 + 10 and content 100 it is
  // 80, so centred content starts at 10 + 40 = 50.
  float surplus = available - required;
  return (axis == 0 ? _padding.left : _padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  _totalMin[axis] = totalMin;
  _totalPreferred[axis] = totalPreferred;
  _totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetInsetAndSizeFromParentEdge(RectTransform& rect, int axis, float inset, float size) {
  // Horizontal work goes from the left edge, vertical from the top edge.
  Vec2 amin = rect.anchorMin(), amax = rect.anchorMax(), pos = rect.anchoredPosition(), sd = rect.sizeDelta();
  float pivot = axis == 0 ? rect.pivot().x : rect.pivot().y;
  if (axis == 0) {
    amin.x = amax.x = 0;
    sd.x = size;
    // The position is that of the pivot: inset 10, size 100 and pivot 0.5 give 60.
    pos.x = inset + size * pivot;
  } else {
    amin.y = amax.y = 1;
    sd.y = size;
    // Up is positive, so distances from the top are negative: inset 10, size 100 and pivot 0.25
    // give -10 - 75 = -85.
    pos.y = -inset - size * (1 - pivot);
  }
  // Setters run only on a real change, so laying out a settled rectangle again writes nothing.
  if (amin != rect.anchorMin() || amax != rect.anchorMax()) rect.SetAnchors(amin, amax);
  if (sd != rect.sizeDelta()) rect.SetSizeDelta(sd);
  if (pos != rect.anchoredPosition()) rect.SetAnchoredPosition(pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
  SetInsetAndSizeFromParentEdge(rect, axis, pos, axis == 0 ? rect.sizeDelta().x : rect.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
  SetInsetAndSizeFromParentEdge(rect, axis, pos, size);
}

void LayoutGroup::SetDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::OnEnable() {
  ui::UISystem::Current().Watch(this, this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  if (auto* sys = ui::UISystem::Find()) sys->Unwatch(this);
  SetDirty();
}

}  // namespace engine
