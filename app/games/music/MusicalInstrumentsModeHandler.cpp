/*
 * Tints its own sprite to show its state, but does not change it on a click: the click goes to the
 * manager, which calls SetActive back.
 */
#include "app/games/music/MusicalInstrumentsModeHandler.h"

#include "app/games/music/MusicalInstrumentsModeManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void MusicalInstrumentsModeHandler::Awake() {
  _spriteRenderer = GetComponent<engine::SpriteRenderer>();
  // Must follow the renderer lookup, since SetActive does nothing without it.
  SetActive(false);
}

void MusicalInstrumentsModeHandler::OnPointerClick(engine::PointerEventData&) {
  if (auto* manager = MusicalInstrumentsModeManager::Instance()) manager->SelectMode(this);
}

void MusicalInstrumentsModeHandler::SetActive(bool active) {
  if (_spriteRenderer) _spriteRenderer->SetColor(active ? _activeColor : _inActiveColor);
}
