/*
 * Fixes the shared row-or-column layout to a row: isVertical is false in all four passes, so axis
 * 0 runs along the children and axis 1 across them.
 */
#pragma once
// Children in a row, the first at the left.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // Must come before the totals: the base gathers the children here, and that list holds only
    // until this layout run ends.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
  std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

}  // namespace engine
