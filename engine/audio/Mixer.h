#pragma once
// Plays clips: sources with a main voice and overlapping one-shots, master volume and mute,
// mixed into stereo 48 kHz float frames.
//
// Who moves time forward is the clock mode. Headless (the default, used by tests and the
// headless runner): nothing pulls audio and Advance(seconds) moves every voice by exactly the
// game time given, so a 1.2 s clip plays for 1.2 s of simulated time. Device: an SDL device
// pulls Mix() on its own thread and play positions follow what it consumed. The frame loop
// calls Advance in both modes; with a device open it does nothing.
//
// Every call is safe from the game thread while the device thread mixes. Calls on a source
// that is gone are ignored and queries on it give defaults, so a late handle is harmless.
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceId.h"
#include "engine/audio/MixFormat.h"
#include "engine/audio/Voice.h"

namespace engine::audio {

class AudioDevice;

enum class ClockMode { Headless, Device };

class Mixer {
 public:
  static constexpr float kMaxPitch = 3.0f;

  Mixer();  // headless
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The mixer the engine plays through. Starts headless; desktop start-up calls OpenDevice.
  static Mixer& Shared();

  // Switches to device mode. False, with a log line, when no device opens; the mixer then
  // stays headless so the game still runs on Advance.
  bool OpenDevice();
  void CloseDevice();
  ClockMode Mode() const { return _device ? ClockMode::Device : ClockMode::Headless; }

  // --- Sources.
  AudioSourceId CreateSource();
  void DestroySource(AudioSourceId source);
  bool IsAlive(AudioSourceId source) const;

  // Changing the clip stops the main voice; one-shots already playing carry on.
  void SetClip(AudioSourceId source, std::shared_ptr<const AudioClip> clip);
  std::shared_ptr<const AudioClip> Clip(AudioSourceId source) const;
  // 0..1, scales the main voice and the source's one-shots.
  void SetVolume(AudioSourceId source, float volume);
  float Volume(AudioSourceId source) const;
  // 0..kMaxPitch; speeds up or slows down and shortens or lengthens all the source's voices.
  void SetPitch(AudioSourceId source, float pitch);
  float Pitch(AudioSourceId source) const;
  void SetLoop(AudioSourceId source, bool loop);
  bool Loop(AudioSourceId source) const;
  // A muted source keeps playing silently, so unmuting picks it up where it would be.
  void SetMute(AudioSourceId source, bool mute);
  bool Mute(AudioSourceId source) const;

  // Starts the main voice from the start (or from a time set while stopped) and lifts a pause.
  void Play(AudioSourceId source);
  // Pause holds the main voice and the one-shots where they are; UnPause lets them go on.
  void Pause(AudioSourceId source);
  void UnPause(AudioSourceId source);
  // Stops the main voice and ends every one-shot of the source.
  void Stop(AudioSourceId source);
  // An independent voice on the source that ends by itself and never loops.
  void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // True while any voice of the source sounds (main or one-shot) and it is not paused.
  bool IsPlaying(AudioSourceId source) const;
  bool IsPaused(AudioSourceId source) const;
  // Voices of the source that have not ended (main and one-shots, paused or not).
  int VoiceCount(AudioSourceId source) const;
  // Play position of the main voice in clip seconds (at pitch 2 it runs twice as fast).
  // Setting it while stopped chooses where the next Play starts.
  double Time(AudioSourceId source) const;
  void SetTime(AudioSourceId source, double seconds);

  void StopAll();

  // --- Output.
  void SetMasterVolume(float volume);
  float MasterVolume() const;
  void SetMasterMute(bool mute);
  bool MasterMute() const;

  // Headless clock: moves every unpaused voice on by `seconds` of game time.
  void Advance(double seconds);
  // Writes `frames` interleaved stereo frames at kOutputRate, clamped to [-1, 1], and moves
  // the voices on by what was written. The device calls this; tests and benchmarks may too.
  void Mix(float* out, int frames);
  // Frames produced by Mix since the mixer was made.
  std::uint64_t FramesMixed() const;

 private:
  struct Source {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool paused = false;
    Voice main;
    std::vector<Voice> oneShots;
    // Clip frames where the next Play starts; set by SetTime while stopped.
    double startAt = 0.0;
  };

  Source* Find(AudioSourceId source);
  const Source* Find(AudioSourceId source) const;
  float SourceGain(const Source& s) const;

  mutable std::mutex _lock;
  std::unordered_map<std::uint64_t, Source> _sources;
  std::uint64_t _lastId = 0;
  float _masterVolume = 1.0f;
  bool _masterMute = false;
  std::uint64_t _framesMixed = 0;
  // Last member: destroyed first, so the device thread is gone before the state it mixes.
  std::unique_ptr<AudioDevice> _device;
};

}  // namespace engine::audio
