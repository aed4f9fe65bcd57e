/*
 * Turns pointer, selection and enable events into one visible state. The handlers record flags and
 * call EvaluateAndTransition, which derives the state with ComputeState, stores it, draws it
 * through DoStateTransition and raises stateChanged if it differs. Update polls for interaction
 * changes that come from canvas groups, since those call nothing here.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  if (_interactable == on) return;
  _interactable = on;
  if (!on)
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
      es->SetSelectedGameObject(nullptr);
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(gameObject()); }

// _targetSet tells "set to null" from "never set": after SetTargetGraphic(nullptr) this returns
// null and does not fall back to the object's own graphic.
Graphic* Selectable::targetGraphic() const { return _targetSet ? _targetGraphic.Get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* g) {
  _targetGraphic = g;
  _targetSet = true;
  // Makes the next sprite swap save the new image's sprite; otherwise Normal would put the old
  // target's sprite on it.
  _spriteSaved = false;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic()); }

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A call made while the event system is already changing its selection is dropped, not queued.
  if (es && !es->alreadySelecting()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable())
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject(), &eventData);
  // Recorded even when not interactable: ComputeState ranks Disabled first, so the press shows
  // only if interaction returns while the button is held.
  _pointerDown = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  _pointerDown = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData*) {
  _hasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData*) {
  _hasSelection = false;
  EvaluateAndTransition();
}

void Selectable::Awake() {}

void Selectable::OnEnable() {
  EventSystem* es = EventSystem::current();
  // Read afresh because OnDisable cleared the flag, while the event system may hold this object as
  // selected.
  _hasSelection = es && es->currentSelectedGameObject() == &gameObject();
  _lastInteractable = IsInteractable();
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  _pointerInside = _pointerDown = _hasSelection = false;
  // Bypasses EvaluateAndTransition, so the look snaps back to normal without raising stateChanged.
  _state = SelectionState::Normal;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  bool on = IsInteractable();
  if (on == _lastInteractable) return;
  _lastInteractable = on;
  EvaluateAndTransition();
}

// The order of the tests is the priority: a selected widget under a hovering pointer is Selected,
// not Highlighted, and turns Pressed while held.
Selectable::SelectionState Selectable::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_pointerDown) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (!isActiveAndEnabled()) return;
  SelectionState s = ComputeState();
  bool changed = s != _state;
  // An instant call redraws even an unchanged state, which OnEnable relies on; stateChanged still
  // needs a real change.
  if (!changed && !instant) return;
  _state = s;
  DoStateTransition(s, instant);
  if (changed) stateChanged.Invoke(s);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Color tint = colors.normalColor;
  std::shared_ptr<Sprite> sprite;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      sprite = spriteState.highlightedSprite;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      sprite = spriteState.pressedSprite;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      sprite = spriteState.selectedSprite;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      sprite = spriteState.disabledSprite;
      break;
  }
  if (transition == Transition::ColorTint) {
    if (Graphic* g = targetGraphic())
      g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0 : colors.fadeDuration, true, true);
  } else if (transition == Transition::SpriteSwap) {
    if (Image* img = image()) {
      // Saved once, before the first swap replaces it; saving later would take a state's sprite
      // for the normal one.
      if (!_spriteSaved) {
        _normalSprite = img->sprite();
        _spriteSaved = true;
      }
      img->SetSprite(sprite ? sprite : _normalSprite);
    }
  }
}

}  // namespace engine
