/*
 * Passes clicks on to OnClick and turns them on or off through the collider found in Awake;
 * without a collider, switching does nothing.
 */
#include "app/shell/ClickHandler.h"

#include "engine/physics/Collider2D.h"

void ClickHandler::Awake() { _collider = GetComponent<engine::Collider2D>(); }

void ClickHandler::EnableClick() {
  if (_collider) _collider->SetEnabled(true);
}

void ClickHandler::DisableClick() {
  if (_collider) _collider->SetEnabled(false);
}

void ClickHandler::OnPointerClick(engine::PointerEventData&) {
  if (OnClick) OnClick(&gameObject());
}
