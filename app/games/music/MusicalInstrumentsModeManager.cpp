/*
 * Keeps the lit button, the music and _currentKeyboardMode in step by changing all three in
 * SelectMode alone. A null _currentKeyboardMode means that no mode is selected.
 */
#include "app/games/music/MusicalInstrumentsModeManager.h"

#include "app/games/music/MusicalInstrumentsModeHandler.h"
#include "app/plugin/audio/SoundManager.h"

engine::Ref<MusicalInstrumentsModeManager>& MusicalInstrumentsModeManager::InstanceRef() {
  static engine::Ref<MusicalInstrumentsModeManager> instance;
  return instance;
}

void MusicalInstrumentsModeManager::Awake() { InstanceRef() = this; }

void MusicalInstrumentsModeManager::Start() {
  if (_defaultKeyboardMode) SelectMode(_defaultKeyboardMode.Get());
}

void MusicalInstrumentsModeManager::OnDestroy() {
  // A newer manager may have taken the slot in its Awake already, and must not be cleared by the
  // old one.
  if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}

void MusicalInstrumentsModeManager::SelectMode(MusicalInstrumentsModeHandler* mode) {
  if (!mode) return;
  auto* sounds = SoundManager::Instance();
  if (_currentKeyboardMode.Get() == mode) {
    mode->SetActive(false);
    // With null here, the next click on the same button takes the start branch below.
    _currentKeyboardMode = nullptr;
    if (sounds) sounds->PauseBgMusic();
    return;
  }
  if (_currentKeyboardMode) _currentKeyboardMode->SetActive(false);
  mode->SetActive(true);
  _currentKeyboardMode = mode;
  if (sounds) sounds->PlayBgMusic(mode->_modeMusic);
}
