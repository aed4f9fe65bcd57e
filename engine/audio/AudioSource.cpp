/*
 * Gives a component its own source in the shared mixer and forwards settings and playback calls to
 * it by id. Clip, volume, pitch, loop and mute are also kept here for the getters, while play
 * state and position are read back from the mixer. AudioSystem moves that same mixer on once the
 * frame's routines have run.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::AudioSource() : _mixer(audio::Mixer::Shared()), _id(_mixer.CreateSource()) {
  if (auto* w = World::CurrentOrNull()) w->GetSystem<AudioSystem>();
}

AudioSource::~AudioSource() { _mixer.DestroySource(_id); }

void AudioSource::SetClip(std::shared_ptr<const audio::AudioClip> clip) {
  _clip = std::move(clip);
  _mixer.SetClip(_id, _clip);
}
void AudioSource::SetVolume(float v) {
  _volume = std::clamp(v, 0.0f, 1.0f);
  _mixer.SetVolume(_id, _volume);
}
void AudioSource::SetPitch(float p) {
  _pitch = p;
  _mixer.SetPitch(_id, p);
}
void AudioSource::SetLoop(bool on) {
  _loop = on;
  _mixer.SetLoop(_id, on);
}
void AudioSource::SetMute(bool on) {
  _mute = on;
  _mixer.SetMute(_id, on);
}

void AudioSource::Play() {
  // The mixer knows nothing of enabled components and would start the voice, so the check has to
  // be here.
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  _mixer.Play(_id);
}
void AudioSource::Pause() { _mixer.Pause(_id); }
void AudioSource::UnPause() { _mixer.UnPause(_id); }
void AudioSource::Stop() { _mixer.Stop(_id); }
void AudioSource::PlayOneShot(std::shared_ptr<const audio::AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot was called with a null audio clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  _mixer.PlayOneShot(_id, std::move(clip), volumeScale);
}
bool AudioSource::isPlaying() const { return _mixer.IsPlaying(_id); }
double AudioSource::time() const { return _mixer.Time(_id); }
void AudioSource::SetTime(double seconds) { _mixer.SetTime(_id, seconds); }

void AudioSource::OnEnable() {
  // The clip must be set before the component is enabled; SetClip does not start playback later.
  if (playOnAwake && _clip) _mixer.Play(_id);
}
// This also ends one-shots and rewinds, so enabling again never resumes a sound halfway.
void AudioSource::OnDisable() { _mixer.Stop(_id); }

void AudioSystem::AfterRoutines(float, float unscaledDt) { audio::Mixer::Shared().Advance(unscaledDt); }

}  // namespace engine
