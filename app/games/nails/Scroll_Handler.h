#pragma once
// Flicks its scroll view sideways (the arrow buttons beside a tool list).
#include "engine/core/Component.h"

class Scroll_Handler : public engine::Component {
 public:
  void ScrollControl(float force);
  std::string TypeName() const override { return "Scroll_Handler"; }

 protected:
  bool WantsUpdates() const override { return false; }
};
