/*
 * Keeps the sources in a map behind one mutex and turns their voices into samples, or only into
 * elapsed time when no device is open. Game calls change the state of a source; Mix or Advance
 * then reads it, moves the voices and removes one-shots that have ended. The mutex is not
 * recursive, so the private helpers expect it to be held already and must not call the public
 * methods that take it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Settings arrive from game code and tweens; a NaN must not reach the mix.
bool Usable(float v) { return std::isfinite(v); }

// Clip frames that pass for each output frame. A 24000 Hz clip gives 0.5 at pitch 1 and 1.0 at
// pitch 2. The voice must have a clip.
double Step(const Voice& v, float pitch) {
  return static_cast<double>(v.clip->SampleRate()) / kOutputRate * pitch;
}

// Used for one-shots only. A main voice that has ended stays in its source until Play or SetClip
// replaces it.
void DropEnded(std::vector<Voice>& voices) {
  std::erase_if(voices, [](const Voice& v) { return !v.playing; });
}

}  // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() { CloseDevice(); }

Mixer& Mixer::Shared() {
  static Mixer mixer;
  return mixer;
}

bool Mixer::OpenDevice() {
  if (_device) return true;
  // Open starts the pulls before it returns, so Mix can run before _device is assigned. Mix must
  // therefore not depend on _device.
  _device = AudioDevice::Open([this](float* out, int frames) { Mix(out, frames); });
  return _device != nullptr;
}

void Mixer::CloseDevice() {
  // Not under the lock: closing waits for a callback that may be waiting for the lock.
  _device.reset();
}

AudioSourceId Mixer::CreateSource() {
  std::lock_guard guard(_lock);
  // Counting up before use makes the first id 1 and keeps 0 free for "no source".
  AudioSourceId id{++_lastId};
  _sources.emplace(id.value, Source{});
  return id;
}

void Mixer::DestroySource(AudioSourceId source) {
  std::lock_guard guard(_lock);
  // The main voice and the one-shots go with the source, so its sound is cut off at once. An
  // unknown id erases nothing.
  _sources.erase(source.value);
}

bool Mixer::IsAlive(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  return Find(source) != nullptr;
}

// Call with _lock held and keep it while using the pointer, since DestroySource on another thread
// could erase the entry.
Mixer::Source* Mixer::Find(AudioSourceId source) {
  auto it = _sources.find(source.value);
  return it == _sources.end() ? nullptr : &it->second;
}

const Mixer::Source* Mixer::Find(AudioSourceId source) const {
  auto it = _sources.find(source.value);
  return it == _sources.end() ? nullptr : &it->second;
}

void Mixer::SetClip(AudioSourceId source, std::shared_ptr<const AudioClip> clip) {
  std::lock_guard guard(_lock);
  Source* s = Find(source);
  // Setting the same clip again leaves a playing voice alone. For another clip startAt is cleared
  // too, because it counts frames of the old one.
  if (!s || s->clip == clip) return;
  s->clip = std::move(clip);
  s->main = Voice{};
  s->startAt = 0.0;
}

std::shared_ptr<const AudioClip> Mixer::Clip(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  return s ? s->clip : nullptr;
}

void Mixer::SetVolume(AudioSourceId source, float volume) {
  std::lock_guard guard(_lock);
  // The check comes before the clamp because clamp would let a NaN through. An unusable value
  // leaves the old volume in place.
  if (Source* s = Find(source); s && Usable(volume)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::Volume(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  return s ? s->volume : 0.0f;
}

void Mixer::SetPitch(AudioSourceId source, float pitch) {
  std::lock_guard guard(_lock);
  // A negative pitch becomes 0, so voices never run backwards, and 5 becomes 3.
  if (Source* s = Find(source); s && Usable(pitch)) s->pitch = std::clamp(pitch, 0.0f, kMaxPitch);
}

float Mixer::Pitch(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  return s ? s->pitch : 1.0f;
}

void Mixer::SetLoop(AudioSourceId source, bool loop) {
  std::lock_guard guard(_lock);
  if (Source* s = Find(source)) s->loop = loop;
}

bool Mixer::Loop(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  return s && s->loop;
}

void Mixer::SetMute(AudioSourceId source, bool mute) {
  std::lock_guard guard(_lock);
  if (Source* s = Find(source)) s->mute = mute;
}

bool Mixer::Mute(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  return s && s->mute;
}

void Mixer::Play(AudioSourceId source) {
  std::lock_guard guard(_lock);
  Source* s = Find(source);
  if (!s) return;
  // Done before the clip check, so Play on a source without a clip still lets paused one-shots go
  // on.
  s->paused = false;
  if (!s->clip) {
    Log::Warning("Audio: Play on a source that has no clip");
    return;
  }
  // A new voice replaces the running one, so Play during playback restarts the clip. startAt
  // serves one Play: after SetTime(2) on a stopped 44100 Hz clip this starts at frame 88200, and
  // the Play after that at 0.
  s->main = Voice{s->clip, s->startAt, 1.0f, true};
  s->startAt = 0.0;
}

void Mixer::Pause(AudioSourceId source) {
  std::lock_guard guard(_lock);
  // Only a flag: Mix and Advance pass over a paused source as a whole, which keeps its positions
  // where they are.
  if (Source* s = Find(source)) s->paused = true;
}

void Mixer::UnPause(AudioSourceId source) {
  std::lock_guard guard(_lock);
  if (Source* s = Find(source)) s->paused = false;
}

void Mixer::Stop(AudioSourceId source) {
  std::lock_guard guard(_lock);
  Source* s = Find(source);
  if (!s) return;
  s->main.playing = false;
  s->main.position = 0.0;
  s->oneShots.clear();
  s->paused = false;
  s->startAt = 0.0;
}

void Mixer::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("Audio: PlayOneShot without a clip");
    return;
  }
  std::lock_guard guard(_lock);
  Source* s = Find(source);
  if (!s) return;
  // A scale that is not finite falls back to full volume instead of dropping the sound.
  float scale = Usable(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 1.0f;
  // On a paused source the voice is added but waits for UnPause or Play.
  s->oneShots.push_back(Voice{std::move(clip), 0.0, scale, true});
}

bool Mixer::IsPlaying(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  // A non-empty list is proof enough, because Mix and Advance remove ended one-shots before they
  // let go of the lock.
  return s && !s->paused && (s->main.playing || !s->oneShots.empty());
}

bool Mixer::IsPaused(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  return s && s->paused;
}

int Mixer::VoiceCount(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  if (!s) return 0;
  return (s->main.playing ? 1 : 0) + static_cast<int>(s->oneShots.size());
}

double Mixer::Time(AudioSourceId source) const {
  std::lock_guard guard(_lock);
  const Source* s = Find(source);
  if (!s || !s->clip) return 0.0;
  // A paused voice still counts as playing and reports the position it is held at. Once the main
  // voice has ended, the answer is where the next Play would start, usually 0 and not the clip's
  // length.
  if (s->main.playing) return s->main.Seconds();
  return s->startAt / s->clip->SampleRate();
}

void Mixer::SetTime(AudioSourceId source, double seconds) {
  std::lock_guard guard(_lock);
  Source* s = Find(source);
  if (!s || !s->clip || !std::isfinite(seconds)) return;
  // Clamped to the last frame: a head placed at the very end would end before it sounds.
  double last = static_cast<double>(std::max<std::int64_t>(s->clip->Frames() - 1, 0));
  // With a one-second clip at 48000 Hz, 1.5 s is held to frame 47999 and -1 s to frame 0. In an
  // empty clip every time becomes frame 0.
  double frames = std::clamp(seconds * s->clip->SampleRate(), 0.0, last);
  if (s->main.playing)
    s->main.position = frames;
  else
    s->startAt = frames;
}

void Mixer::StopAll() {
  // One lock covers the whole walk, so no mix can fall between two sources and sound only some of
  // them.
  std::lock_guard guard(_lock);
  for (auto& [id, s] : _sources) {
    s.main.playing = false;
    s.main.position = 0.0;
    s.oneShots.clear();
    s.paused = false;
  }
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard guard(_lock);
  if (Usable(volume)) _masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

float Mixer::MasterVolume() const {
  std::lock_guard guard(_lock);
  return _masterVolume;
}

void Mixer::SetMasterMute(bool mute) {
  std::lock_guard guard(_lock);
  _masterMute = mute;
}

bool Mixer::MasterMute() const {
  std::lock_guard guard(_lock);
  return _masterMute;
}

float Mixer::SourceGain(const Source& s) const {
  // Mute gives a gain of zero instead of skipping the source, so its voices are still moved on by
  // Mix.
  if (_masterMute || s.mute) return 0.0f;
  return _masterVolume * s.volume;
}

void Mixer::Advance(double seconds) {
  // With a device open Mix already moves the voices, and moving them here as well would count the
  // time twice.
  if (_device || !(seconds > 0.0) || !std::isfinite(seconds)) return;
  std::lock_guard guard(_lock);
  for (auto& [id, s] : _sources) {
    if (s.paused) continue;
    const double pitch = s.pitch;  // clang 14 cannot capture a structured binding
    auto skip = [&](Voice& v, bool loop) {
      // Seconds become clip frames: 0.5 s of a 44100 Hz clip at pitch 2 is 44100 frames. The
      // playing test comes first because a main voice that was never started has no clip to read.
      if (v.playing) v.Skip(seconds * v.clip->SampleRate() * pitch, loop);
    };
    skip(s.main, s.loop);
    for (Voice& v : s.oneShots) skip(v, false);
    DropEnded(s.oneShots);
  }
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  // Zeroed before any voice is mixed, so paused sources or an empty map leave silence and not old
  // buffer contents.
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.0f);
  std::lock_guard guard(_lock);
  for (auto& [id, s] : _sources) {
    if (s.paused) continue;
    float gain = SourceGain(s);
    if (s.main.playing) s.main.MixInto(out, frames, Step(s.main, s.pitch), gain, s.loop);
    for (Voice& v : s.oneShots) v.MixInto(out, frames, Step(v, s.pitch), gain * v.volumeScale, false);
    DropEnded(s.oneShots);
  }
  // Clamped once, after all sources are summed: 0.8 and 0.8 are cut from 1.6 to 1, while 0.8, 0.8
  // and -0.7 come to 0.9 and pass untouched. A clamp after each source would spoil the second
  // case.
  for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  _framesMixed += static_cast<std::uint64_t>(frames);
}

std::uint64_t Mixer::FramesMixed() const {
  std::lock_guard guard(_lock);
  return _framesMixed;
}

}  // namespace engine::audio
