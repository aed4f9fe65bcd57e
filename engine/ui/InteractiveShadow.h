#pragma once
// Makes the soft shadow on its object follow the state of the nearest selectable on or
// above it: its own distance and size in the normal state, the values here when hovered,
// selected or pressed (a pressed button sinks onto its shadow). Changes ease over a moment.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class SoftShadow;

class InteractiveShadow : public Component {
 public:
  float hoveredDistance = 5, hoveredSize = 10;
  float selectedDistance = 5, selectedSize = 10;
  float pressedDistance = 0, pressedSize = 0;
  float duration = 0.08f;  // seconds of real time to reach a new state's values

  // Distance and size for a state; the normal ones are the shadow's when this started.
  Vec2 TargetFor(Selectable::SelectionState state) const;
  std::string TypeName() const override { return "InteractiveShadow"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnState(Selectable::SelectionState state);
  Ref<Selectable> _selectable;
  Event<Selectable::SelectionState>::Id _listener = 0;
  bool _captured = false;
  float _normalDistance = 0, _normalSize = 0;
  Vec2 _target, _from;
  float _elapsed = 0;
  bool _animating = false;
};

}  // namespace engine
