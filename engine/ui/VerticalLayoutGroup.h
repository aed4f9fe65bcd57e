/*
 * Answers the four layout passes by handing the axis (0 horizontal, 1 vertical) and a constant
 * true to the base's along-axis routines.
 */
#pragma once
// Children in a column, the first at the top.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override {
    // LayoutGroup's own step comes before the axis 0 calculation; the vertical pass does not
    // repeat it.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
  std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace engine
