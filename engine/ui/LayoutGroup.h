#pragma once
// Base of the layout groups: arranges the active children of its rectangle (those that do
// not ignore layout) inside its padding, and reports the sizes that arrangement needs so
// an outer group or a size fitter can use them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding() const { return _padding; }
  void SetPadding(RectOffset p) { _padding = p; SetDirty(); }
  TextAnchor childAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor a) { _childAlignment = a; SetDirty(); }

  // Gathers the children to arrange; subclasses call it first.
  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return _totalMin[0]; }
  float preferredWidth() const override { return _totalPreferred[0]; }
  float flexibleWidth() const override { return _totalFlexible[0]; }
  float minHeight() const override { return _totalMin[1]; }
  float preferredHeight() const override { return _totalPreferred[1]; }
  float flexibleHeight() const override { return _totalFlexible[1]; }
  std::uint64_t LayoutSignature() const override;

  // Places `rect` against its parent's top or left edge: anchors there, `inset` from the
  // edge, `size` long on that axis (axis 0 horizontal from the left, 1 vertical from the top).
  static void SetInsetAndSizeFromParentEdge(RectTransform& rect, int axis, float inset, float size);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

  void SetDirty();
  RectTransform* rectTransform() const;
  // Valid from CalculateLayoutInputHorizontal to the end of the same layout run.
  const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
  float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
  float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
  float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
  // 0 at the left/top, 0.5 centred, 1 at the right/bottom.
  float GetAlignmentOnAxis(int axis) const;
  // Offset of content `requiredSpaceWithoutPadding` long from the left/top edge.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
  void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);

 private:
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  std::vector<RectTransform*> _rectChildren;
  float _totalMin[2] = {0, 0}, _totalPreferred[2] = {0, 0}, _totalFlexible[2] = {0, 0};
};

}  // namespace engine
