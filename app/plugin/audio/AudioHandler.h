#pragma once
// The app's own music and one shared player for short effects, on the plugin object.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace VedeZerEdodoz {

class AudioHandler : public engine::Component {
 public:
  static constexpr float AUDIO_VARIATION_MULTIPLIER = 0.35f;
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  void PlayBgMusic();
  void PauseBgMusic();
  void ChangeBgMusic(Clip bgAudioClip);
  void ChangeBgmVolume(float value);
  void PlaySound(Clip soundAudioClip);
  void PlaySoundWithVariation(Clip soundAudioClip);
  void ChangeSfxVolume(float value);

  engine::AudioSource* bgSource() const { return _bgAudioSource.Get(); }
  engine::AudioSource* soundsSource() const { return _soundsAudioSource.Get(); }

 protected:
  void Start() override;
  // The app's music rests while the app is in the background, as on a phone.
  void OnApplicationPause(bool paused) override;

 private:
  void TakeSources();
  bool _pausedForBackground = false;
  engine::Ref<engine::AudioSource> _bgAudioSource;
  engine::Ref<engine::AudioSource> _soundsAudioSource;
};

}  // namespace VedeZerEdodoz
