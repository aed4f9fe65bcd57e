#pragma once
// The games' persistent sound player: their music, and effects that each get a
// temporary audio source the caller may loop, stop or wait for, and which removes
// itself when it falls silent. The music follows the music switch while it plays.
// What a game plays belongs to its screen: when a scene is unloaded the games' music
// stops and lets go of its clip, and any effect still looping is stopped (it would
// otherwise play, and hold its clip, on every screen after).
#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class SoundManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  static SoundManager* Instance() { return InstanceRef().Get(); }

  void PlayBgMusic(Clip bgClip);
  void PauseBgMusic();
  void ResumeBgMusic();
  // Stops the music and the looping effects and drops their clips (at every scene unload).
  void EndScreenSounds();
  engine::AudioSource* PlaySound(Clip clip);
  // Heard even with sounds switched off (animal voices).
  engine::AudioSource* PlaySound_Voice(Clip clip);

  engine::AudioSource* bgSource() const { return _bgAudioSource.Get(); }

 protected:
  void Awake() override;
  // The games' music rests while the app is in the background.
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  engine::AudioSource* AddTemporary(Clip clip, bool obeySwitch);
  engine::Routine CleanUp(engine::Ref<engine::AudioSource> source);
  static engine::Ref<SoundManager>& InstanceRef();
  engine::Ref<engine::AudioSource> _bgAudioSource;
  std::uint64_t _musicSwitchListener = 0;  // on SavedPrefsHandler::OnStatusChanged
  std::uint64_t _sceneUnloadedListener = 0;  // on World::sceneUnloaded
  bool _pausedForBackground = false;
};
