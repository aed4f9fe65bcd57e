#pragma once
// A soft drop shadow for an interface element that reacts to the finger: created with a
// shadow of size 10 at distance 5 that stays so when hovered or selected and flattens to
// nothing while pressed, so the element seems to be pushed down onto the screen.
#include "engine/core/Component.h"

class UIShadowEffect : public engine::Component {
 public:
  std::string TypeName() const override { return "UIShadowEffect"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }
};
