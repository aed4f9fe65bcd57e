/*
 * Keeps an on/off value in step with its group and its graphic. Changes go through Set, which lets
 * the group switch others off before this toggle fades and notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
  _graphic = g;
  PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* g) {
  JoinGroup(g, true);
  PlayEffect(true);
}

// With remember false, _group is kept: OnDisable only unregisters, and OnEnable can join the same
// group again.
void Toggle::JoinGroup(ToggleGroup* g, bool remember) {
  if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
  if (remember) _group = g;
  if (g && isActiveAndEnabled()) g->RegisterToggle(this);
  if (g && _isOn && isActiveAndEnabled()) g->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (_isOn == value) return;
  // Stored before the group is asked, so AnyTogglesOn sees the new value.
  _isOn = value;
  ToggleGroup* g = _group.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Turning on (or off the last one when the group needs one on) switches the others off first.
    if (_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      // Puts back on the last toggle of a group that needs one, so the event below carries true.
      _isOn = true;
      g->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (sendCallback) onValueChanged.Invoke(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::PlayEffect(bool instant) {
  if (Graphic* g = _graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  JoinGroup(_group.Get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  // Leaves the group before the base class resets the visual state.
  JoinGroup(nullptr, false);
  Selectable::OnDisable();
}

}  // namespace engine
