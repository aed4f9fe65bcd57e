/*
 * Eases the offset distance and size of a SoftShadow toward values picked from the selectable's
 * state. A state change restarts the ease from whatever the shadow shows at that moment, and
 * Update then steps it in unscaled time until it arrives. The resting values are read off the
 * shadow at the first enable that finds one.
 */
#include "engine/ui/InteractiveShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/SoftShadow.h"

namespace engine {

Vec2 InteractiveShadow::TargetFor(Selectable::SelectionState state) const {
  switch (state) {
    case Selectable::SelectionState::Highlighted:
      return {hoveredDistance, hoveredSize};
    case Selectable::SelectionState::Selected:
      return {selectedDistance, selectedSize};
    case Selectable::SelectionState::Pressed:
      return {pressedDistance, pressedSize};
    case Selectable::SelectionState::Normal:
    case Selectable::SelectionState::Disabled:
      break;
  }
  return {_normalDistance, _normalSize};
}

void InteractiveShadow::OnEnable() {
  SoftShadow* shadow = GetComponent<SoftShadow>();
  if (shadow && !_captured) {
    _normalDistance = shadow->offsetDistance;
    _normalSize = shadow->size;
    // Captured once only, since a later enable may find the shadow still at a hovered or pressed
    // value.
    _captured = true;
  }
  _selectable = GetComponentInParent<Selectable>();
  if (Selectable* s = _selectable.Get()) {
    _listener = s->stateChanged.Add([this](Selectable::SelectionState state) { OnState(state); });
    OnState(s->currentSelectionState());
  }
}

void InteractiveShadow::OnDisable() {
  if (Selectable* s = _selectable.Get()) s->stateChanged.Remove(_listener);
  _selectable.Reset();
}

void InteractiveShadow::OnState(Selectable::SelectionState state) {
  SoftShadow* shadow = GetComponent<SoftShadow>();
  if (!shadow) return;
  _from = {shadow->offsetDistance, shadow->size};
  _target = TargetFor(state);
  _elapsed = 0;
  _animating = _from != _target;
  // Jumps straight to the target, as Update divides by duration.
  if (_animating && duration <= 0) {
    shadow->offsetDistance = _target.x;
    shadow->size = _target.y;
    _animating = false;
  }
}

void InteractiveShadow::Update() {
  if (!_animating) return;
  SoftShadow* shadow = GetComponent<SoftShadow>();
  if (!shadow) return;
  _elapsed += World::Current().clock().unscaledDeltaTime();
  // With the default 0.08 s, 0.02 s elapsed gives t = 0.25, a quarter of the way.
  float t = Clamp01(_elapsed / duration);
  Vec2 v = Vec2::Lerp(_from, _target, t);
  shadow->offsetDistance = v.x;
  shadow->size = v.y;
  _animating = t < 1;
}

}  // namespace engine
