/*
 * Computes size totals for a row or column of children, then places the children from them. For
 * each axis CalcAlongAxis has to run before SetChildrenAlongAxis, which reads the totals back to
 * decide between shrinking and growing. Both take sizes from GetChildSizes, so measuring and
 * placing agree. Along the run the children share the room; across it each is fitted by itself.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  if (!_control[axis]) {
    min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Uncontrolled children get this too: they keep their own size but may receive a larger slot to
  // be aligned in.
  if (_forceExpand[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis lies across the run: a column on axis 0, or a row on axis 1.
  bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + _spacing;
      totalPreferred += preferred + _spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    // The loop adds a gap after each child, and the last has none.
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* self = rectTransform();
  if (!self) return;
  float size = axis == 0 ? self->rect().width : self->rect().height;
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  std::vector<RectTransform*> children = rectChildren();
  if (_reverse) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // Inner size 80, min 20 and preferred 50 give 50 without flexibility and 80 with it. The max
      // keeps the upper bound from falling below min, which std::clamp requires.
      float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required);
      if (_control[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding().left : padding().top;
  float itemFlexibleMultiplier = 0;
  // Room beyond the preferred total is shared by flexibility: 100 left over and a flexible total
  // of 2 add 50 per unit. With no flexibility the block moves as a whole by its alignment.
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  // Between minimum and preferred the children grow in step: totals of 50 and 110 in a size of 80
  // give 0.5, so a child of min 20 and preferred 50 gets 35. Equal totals would divide by zero.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));

  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    float childSize = Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (_control[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    pos += childSize + _spacing;
  }
}

}  // namespace engine
