/*
 * Funnels four pointer events into paired calls: _isKeyPressed lets only a change of state
 * through, so a down followed by an enter calls OnKeyPressed once.
 */
#include "app/games/music/InstrumentTouchHandler.h"

void InstrumentTouchHandler::OnPointerDown(engine::PointerEventData&) { Press(); }
void InstrumentTouchHandler::OnPointerEnter(engine::PointerEventData&) { Press(); }
void InstrumentTouchHandler::OnPointerExit(engine::PointerEventData&) { Release(); }
void InstrumentTouchHandler::OnPointerUp(engine::PointerEventData&) { Release(); }

void InstrumentTouchHandler::Press() {
  if (_isKeyPressed) return;
  _isKeyPressed = true;
  OnKeyPressed();
}

void InstrumentTouchHandler::Release() {
  // Fingers are not counted: the first one to leave releases the key.
  if (!_isKeyPressed) return;
  _isKeyPressed = false;
  OnKeyReleased();
}
