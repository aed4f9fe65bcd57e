/*
 * Plays one music track on a lasting source and gives each effect a source of its own. PlaySound
 * and PlaySound_Voice both go through AddTemporary, whose CleanUp routine waits for silence and
 * then destroys the source. Awake hooks the music switch and scene unloading; OnDestroy unhooks
 * both. An unload empties the music source, so the next screen must call PlayBgMusic to have
 * music.
 */
#include "app/plugin/audio/SoundManager.h"

#include "app/plugin/audio/WaitForAudioSource.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using VedeZerEdodoz::PrefsAttribute;
using VedeZerEdodoz::SavedPrefsHandler;

engine::Ref<SoundManager>& SoundManager::InstanceRef() {
  static engine::Ref<SoundManager> instance;
  return instance;
}

void SoundManager::Awake() {
  if (!InstanceRef()) {
    InstanceRef() = this;
    engine::DontDestroyOnLoad(&gameObject());
  } else if (InstanceRef().Get() != this) {
    engine::Destroy(&gameObject());
  }
  _bgAudioSource = GetComponent<engine::AudioSource>();
  engine::Ref<SoundManager> self(this);
  _musicSwitchListener = SavedPrefsHandler::OnStatusChanged().Add([self](PrefsAttribute attribute, bool on) {
    if (self && attribute == PrefsAttribute::MusicStatus && self->_bgAudioSource)
      self->_bgAudioSource->SetVolume(on ? 1.0f : 0.0f);
  });
  _sceneUnloadedListener = engine::World::Current().sceneUnloaded.Add([self](engine::Scene&) {
    if (self) self->EndScreenSounds();
  });
}

void SoundManager::OnDestroy() {
  SavedPrefsHandler::OnStatusChanged().Remove(_musicSwitchListener);
  engine::World::Current().sceneUnloaded.Remove(_sceneUnloadedListener);
  // A duplicate destroyed by Awake also gets here; the check keeps it from clearing the reference
  // to the surviving player.
  if (InstanceRef().Get() == this) InstanceRef().Reset();
}

void SoundManager::OnApplicationPause(bool paused) {
  if (!_bgAudioSource) return;
  // Only music that was playing is flagged, so a track the game paused itself stays paused on
  // return.
  if (paused && _bgAudioSource->isPlaying()) {
    _bgAudioSource->Pause();
    _pausedForBackground = true;
  } else if (!paused && _pausedForBackground) {
    _bgAudioSource->UnPause();
    _pausedForBackground = false;
  }
}

void SoundManager::PlayBgMusic(Clip bgClip) {
  if (!_bgAudioSource) return;
  _bgAudioSource->Pause();
  _bgAudioSource->SetClip(std::move(bgClip));
  _bgAudioSource->SetLoop(true);
  // With the switch off the track still plays at volume 0, so the listener set in Awake can make
  // it audible midway.
  _bgAudioSource->SetVolume(SavedPrefsHandler::GetStatus(PrefsAttribute::MusicStatus) ? 1.0f : 0.0f);
  _bgAudioSource->SetTime(0);
  if (_bgAudioSource->clip()) _bgAudioSource->Play();
}

void SoundManager::PauseBgMusic() {
  if (_bgAudioSource) _bgAudioSource->Pause();
}

void SoundManager::ResumeBgMusic() {
  if (!_bgAudioSource || _bgAudioSource->isPlaying()) return;
  if (_bgAudioSource->time() > 0)
    _bgAudioSource->UnPause();
  else
    _bgAudioSource->Play();
}

void SoundManager::EndScreenSounds() {
  if (_bgAudioSource) {
    _bgAudioSource->Stop();
    _bgAudioSource->SetClip(nullptr);
  }
  // Otherwise a return to the foreground would unpause the source just emptied.
  _pausedForBackground = false;
  // The temporaries are the other sources on this object; one that loops never falls
  // silent by itself. Stopped, its clean-up routine destroys it on the next frame.
  for (auto* source : gameObject().GetComponents<engine::AudioSource>())
    if (source != _bgAudioSource.Get() && source->loop()) {
      source->SetLoop(false);
      source->Stop();
      source->SetClip(nullptr);
    }
}

engine::AudioSource* SoundManager::PlaySound(Clip clip) { return AddTemporary(std::move(clip), true); }

engine::AudioSource* SoundManager::PlaySound_Voice(Clip clip) { return AddTemporary(std::move(clip), false); }

engine::AudioSource* SoundManager::AddTemporary(Clip clip, bool obeySwitch) {
  auto* source = gameObject().AddComponent<engine::AudioSource>();
  source->SetClip(std::move(clip));
  source->SetLoop(false);
  // Read once per effect, so flipping the switch later does not change one already playing.
  if (obeySwitch) source->SetVolume(SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus) ? 1.0f : 0.0f);
  if (source->clip()) source->Play();
  StartRoutine(CleanUp(source));
  return source;
}

engine::Routine SoundManager::CleanUp(engine::Ref<engine::AudioSource> source) {
  // With no clip nothing was started, so this wait ends at once and the source goes.
  co_await VedeZerEdodoz::WaitForAudioSource(source.Get());
  if (source) engine::Destroy(source.Get());
}
