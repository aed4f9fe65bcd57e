#pragma once
// The component face of a mixer source: a clip with volume, pitch and loop that plays
// on its object. Sources stop when their object is disabled and free their voice when
// destroyed.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<const audio::AudioClip> clip() const { return _clip; }
  void SetClip(std::shared_ptr<const audio::AudioClip> clip);
  float volume() const { return _volume; }
  void SetVolume(float v);
  float pitch() const { return _pitch; }
  void SetPitch(float p);
  bool loop() const { return _loop; }
  void SetLoop(bool on);
  bool mute() const { return _mute; }
  void SetMute(bool on);
  bool playOnAwake = false;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(std::shared_ptr<const audio::AudioClip> clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  double time() const;
  void SetTime(double seconds);

  // Lets a routine wait while the source plays: co_await WaitFor(source).
  bool keepWaiting() const { return isPlaying(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return true; }

 private:
  audio::Mixer& _mixer;
  audio::AudioSourceId _id;
  std::shared_ptr<const audio::AudioClip> _clip;
  float _volume = 1, _pitch = 1;
  bool _loop = false, _mute = false;
};

// Moves the headless mixer on with the frame's (unscaled) time; sound plays at the pace
// of the wall clock whatever the game's time scale.
class AudioSystem : public System {
 public:
  void AfterRoutines(float dt, float unscaledDt) override;
};

}  // namespace engine
