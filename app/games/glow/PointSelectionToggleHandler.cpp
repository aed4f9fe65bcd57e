/*
 * Links one toggle to the static MandalaArtHandler::NoOfPoints: turning on writes this toggle's
 * number there, while turning off leaves the count alone and only resets the background.
 */
#include "app/games/glow/PointSelectionToggleHandler.h"

#include "app/games/glow/MandalaArtHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

bool PointSelectionToggleHandler::_isFirstTime = true;

void PointSelectionToggleHandler::SetNumber(int num) {
  _num = num;
  _toggle = gameObject().GetComponent<engine::Toggle>();
  if (!_toggle) return;
  // Calling SetNumber again replaces the listener rather than adding a second one beside it.
  if (_listener) _toggle->onValueChanged.Remove(_listener);
  engine::Ref<PointSelectionToggleHandler> self(this);
  _listener = _toggle->onValueChanged.Add([self](bool on) {
    if (self) self->OnValueChanged(on);
  });
  // Announcing the present state brings the count and the background in line even when the toggle
  // was already on before anyone listened.
  _toggle->onValueChanged.Invoke(_toggle->isOn());
}

void PointSelectionToggleHandler::OnValueChanged(bool on) {
  if (on) {
    MandalaArtHandler::NoOfPoints = _num;
    _isFirstTime = false;
  }
  if (_backgroundImg) _backgroundImg->SetColor(on ? kChosenColor : engine::Color::White());
}

void PointSelectionToggleHandler::OnDestroy() {
  if (_toggle && _listener) _toggle->onValueChanged.Remove(_listener);
}
