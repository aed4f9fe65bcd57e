/*
 * Pauses the background music on waking if there is a sound manager.
 */
#include "app/games/music/MusicInstrumentPauseBGMusic.h"

#include "app/plugin/audio/SoundManager.h"

void MusicInstrumentPauseBGMusic::Awake() {
  if (auto* sounds = SoundManager::Instance()) sounds->PauseBgMusic();
}
