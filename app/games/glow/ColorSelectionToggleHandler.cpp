/*
 * Links a toggle to a callback: InitToggle subscribes, OnValueChanged runs the callback when the
 * toggle turns on, and OnDestroy unsubscribes with the stored id.
 */
#include "app/games/glow/ColorSelectionToggleHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

void ColorSelectionToggleHandler::InitToggle(engine::Color colour, std::function<void()> onSelection) {
  _toggle = gameObject().GetComponent<engine::Toggle>();
  if (transform().childCount() > 0)
    if (auto* swatch = transform().GetChild(0)->gameObject().GetComponent<engine::Image>()) swatch->SetColor(colour);
  // Stored before the Invoke below, or a toggle that is already on would find no selection to run.
  _onSelection = std::move(onSelection);
  if (!_toggle) return;
  engine::Ref<ColorSelectionToggleHandler> self(this);
  _listener = _toggle->onValueChanged.Add([self](bool on) {
    if (self) self->OnValueChanged(on);
  });
  _toggle->onValueChanged.Invoke(_toggle->isOn());
}

void ColorSelectionToggleHandler::OnValueChanged(bool on) {
  if (on && _onSelection) _onSelection();
}

void ColorSelectionToggleHandler::OnDestroy() {
  if (_toggle && _listener) _toggle->onValueChanged.Remove(_listener);
}
