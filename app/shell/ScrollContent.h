#pragma once
// Lays out the children of a scrolling list in one line when it starts, from the size of
// its first child; the endless scroll reads its measures.
#include "engine/core/Component.h"

class ScrollContent : public engine::Component {
 public:
  float itemSpacing = 0;
  float horizontalMargin = 0;
  float verticalMargin = 0;
  bool vertical = true;
  bool horizontal = false;                // always the opposite of vertical once started
  float width = 0, height = 0;            // the rectangle less its margins
  float childWidth = 0, childHeight = 0;  // the first child's size

  // Measures and places the children (done when it starts).
  void Layout();

 protected:
  void Start() override { Layout(); }
};
