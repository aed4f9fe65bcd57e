#pragma once
// Children in a row or a column: `spacing` between them, the group's padding around them.
// When the group controls a child's size on an axis, the child gets its layout sizes
// (min, grown towards preferred as room allows, then a share of the rest by flexibility);
// otherwise its own size stays and only its position is set. Force-expand gives every
// child a flexibility of at least 1 on that axis.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return _spacing; }
  void SetSpacing(float s) { _spacing = s; SetDirty(); }
  bool childForceExpandWidth() const { return _forceExpand[0]; }
  bool childForceExpandHeight() const { return _forceExpand[1]; }
  void SetChildForceExpandWidth(bool on) { _forceExpand[0] = on; SetDirty(); }
  void SetChildForceExpandHeight(bool on) { _forceExpand[1] = on; SetDirty(); }
  bool childControlWidth() const { return _control[0]; }
  bool childControlHeight() const { return _control[1]; }
  void SetChildControlWidth(bool on) { _control[0] = on; SetDirty(); }
  void SetChildControlHeight(bool on) { _control[1] = on; SetDirty(); }
  // Lays the children out from last to first.
  bool reverseArrangement() const { return _reverse; }
  void SetReverseArrangement(bool on) { _reverse = on; SetDirty(); }

 protected:
  // Totals along `axis` for a group whose children run vertically when `isVertical`.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

  float _spacing = 0;
  bool _forceExpand[2] = {true, true};
  bool _control[2] = {true, true};
  bool _reverse = false;
};

}  // namespace engine
