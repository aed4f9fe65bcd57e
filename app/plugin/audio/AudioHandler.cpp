/*
 * Plays background music on the object's first AudioSource and short effects on its second.
 * TakeSources fills both references on demand, and the methods that use a source call it first, so
 * they work before Start. Start turns the saved switches into volumes of 1 or 0, so music that is
 * switched off plays on silently instead of stopping.
 */
#include "app/plugin/audio/AudioHandler.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace VedeZerEdodoz {

void AudioHandler::TakeSources() {
  // The search repeats until both are found. With a single source on the object, music works and
  // effects stay silent.
  if (_bgAudioSource && _soundsAudioSource) return;
  auto sources = gameObject().GetComponents<engine::AudioSource>();
  if (sources.size() > 0) _bgAudioSource = sources[0];
  if (sources.size() > 1) _soundsAudioSource = sources[1];
}

void AudioHandler::Start() {
  TakeSources();
  auto* facade = PluginManager::Instance();
  float music = SavedPrefsHandler::GetStatus(PrefsAttribute::MusicStatus) ? 1.0f : 0.0f;
  float sounds = SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus) ? 1.0f : 0.0f;
  if (facade) {
    facade->ChangeBgmVolume(music);
    facade->ChangeSfxVolume(sounds);
  } else {
    ChangeBgmVolume(music);
    ChangeSfxVolume(sounds);
  }
}

void AudioHandler::PlayBgMusic() {
  TakeSources();
  if (!_bgAudioSource) return;
  if (_bgAudioSource->isPlaying()) return;
  // A paused clip resumes where it stopped.
  if (_bgAudioSource->time() > 0)
    _bgAudioSource->UnPause();
  else
    _bgAudioSource->Play();
}

void AudioHandler::PauseBgMusic() {
  TakeSources();
  if (_bgAudioSource) _bgAudioSource->Pause();
}

void AudioHandler::ChangeBgMusic(Clip bgAudioClip) {
  TakeSources();
  if (!_bgAudioSource) return;
  _bgAudioSource->Pause();
  _bgAudioSource->SetClip(std::move(bgAudioClip));
  // A position left over from the old clip would start the new one part-way through.
  _bgAudioSource->SetTime(0);
  if (_bgAudioSource->clip()) _bgAudioSource->Play();
}

void AudioHandler::ChangeBgmVolume(float value) {
  TakeSources();
  if (_bgAudioSource) _bgAudioSource->SetVolume(value);
}

void AudioHandler::PlaySound(Clip soundAudioClip) {
  TakeSources();
  if (!_soundsAudioSource || !soundAudioClip) return;
  _soundsAudioSource->PlayOneShot(std::move(soundAudioClip));
}

void AudioHandler::PlaySoundWithVariation(Clip soundAudioClip) {
  // The switch is checked here because the volume set below would override the 0 that mutes the
  // shared source.
  if (!SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus)) return;
  TakeSources();
  if (!_soundsAudioSource) return;
  auto& rng = engine::Random::Shared();
  // With a multiplier of 0.35, volume falls between 0.65 and 1, and pitch between 0.65 and 1.35.
  _soundsAudioSource->SetVolume(rng.Range(1 - AUDIO_VARIATION_MULTIPLIER, 1.0f));
  _soundsAudioSource->SetPitch(rng.Range(1 - AUDIO_VARIATION_MULTIPLIER, 1 + AUDIO_VARIATION_MULTIPLIER));
  if (soundAudioClip) _soundsAudioSource->PlayOneShot(std::move(soundAudioClip));
}

void AudioHandler::ChangeSfxVolume(float value) {
  TakeSources();
  if (_soundsAudioSource) _soundsAudioSource->SetVolume(value);
}

void AudioHandler::OnApplicationPause(bool paused) {
  TakeSources();
  if (!_bgAudioSource) return;
  if (paused && _bgAudioSource->isPlaying()) {
    _bgAudioSource->Pause();
    // Remembers that music was playing, so music the app had paused itself stays paused on return.
    _pausedForBackground = true;
  } else if (!paused && _pausedForBackground) {
    _bgAudioSource->UnPause();
    _pausedForBackground = false;
  }
}

}  // namespace VedeZerEdodoz
