#pragma once
// A sound held in CPU memory as interleaved float samples in [-1, 1]. Clips are shared and
// immutable once made, so the mixer can keep one alive on the audio thread while the game
// drops its own reference.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
 public:
  // The only way to make a clip. Returns null (and logs why) unless channels is 1 or 2,
  // sampleRate is positive and the sample count is a whole number of frames. Non-finite
  // samples become silence: one NaN would otherwise poison the whole mix.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                      int channels, int sampleRate);

  const std::string& Name() const { return _name; }
  int Channels() const { return _channels; }
  // Frames per second (one frame is one sample per channel).
  int SampleRate() const { return _sampleRate; }
  // Length in samples per channel, the way a clip's sample count is usually quoted.
  std::int64_t Frames() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
  // Length in seconds at pitch 1.
  double Length() const { return static_cast<double>(Frames()) / _sampleRate; }
  // Interleaved: frame f, channel c is at f * Channels() + c.
  std::span<const float> Samples() const { return _samples; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

  std::string _name;
  std::vector<float> _samples;
  int _channels;
  int _sampleRate;
};

}  // namespace engine::audio
