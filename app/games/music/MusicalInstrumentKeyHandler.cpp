/*
 * Gathers the effect components of its own object once, then passes each press and release to
 * them. The list holds raw pointers and is not refreshed, so effects must be there before the
 * first gather and stay as long as the key is used.
 */
#include "app/games/music/MusicalInstrumentKeyHandler.h"

#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"

void MusicalInstrumentKeyHandler::Start() { GatherEffects(); }

void MusicalInstrumentKeyHandler::GatherEffects() {
  if (_gathered) return;
  // Set even when nothing is found, so a key without effects is not searched again at each touch.
  _gathered = true;
  for (engine::Component* component : gameObject().GetComponents<engine::Component>())
    if (auto* effect = dynamic_cast<IMusicalInstrumentKeyEffectHandler*>(component))
      _musicalInstrumentKeyEffects.push_back(effect);
}

void MusicalInstrumentKeyHandler::OnKeyPressed() {
  // A touch in the very frame the key appears comes before its first frame.
  GatherEffects();
  for (auto* effect : _musicalInstrumentKeyEffects) effect->OnPressed();
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_noteAudioClip);
}

void MusicalInstrumentKeyHandler::OnKeyReleased() {
  GatherEffects();
  for (auto* effect : _musicalInstrumentKeyEffects) effect->OnReleased();
}
