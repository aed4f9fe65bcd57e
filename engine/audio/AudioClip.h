#pragma once
// A sound held in CPU memory as interleaved samples: 16-bit when it was read from 16-bit
// PCM (every baked sound: half the memory of floats, and nothing lost), else floats in
// [-1, 1]. Clips are shared and immutable once made, so the mixer can keep one alive on
// the audio thread while the game drops its own reference.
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
  // The same for 16-bit samples, kept as they are (full scale is 32768).
  static std::shared_ptr<const AudioClip> FromPcm16(std::string name, std::vector<std::int16_t> interleaved,
                                                    int channels, int sampleRate);

  const std::string& Name() const { return _name; }
  int Channels() const { return _channels; }
  // Frames per second (one frame is one sample per channel).
  int SampleRate() const { return _sampleRate; }
  // Length in samples per channel, the way a clip's sample count is usually quoted.
  std::int64_t Frames() const { return static_cast<std::int64_t>(SampleCount()) / _channels; }
  // Length in seconds at pitch 1.
  double Length() const { return static_cast<double>(Frames()) / _sampleRate; }
  // Interleaved: frame f, channel c is at f * Channels() + c. One of the two is empty.
  std::span<const float> FloatSamples() const { return _samples; }
  std::span<const std::int16_t> Pcm16Samples() const { return _pcm16; }
  // Every sample as a float in [-1, 1], interleaved (a copy).
  std::vector<float> Samples() const;
  // Bytes the samples take.
  std::size_t SampleBytes() const { return _samples.size() * sizeof(float) + _pcm16.size() * sizeof(std::int16_t); }

 private:
  AudioClip(std::string name, std::vector<float> samples, std::vector<std::int16_t> pcm16, int channels,
            int sampleRate);
  static bool Valid(const std::string& name, std::size_t samples, int channels, int sampleRate);
  std::size_t SampleCount() const { return _samples.size() + _pcm16.size(); }

  std::string _name;
  std::vector<float> _samples;
  std::vector<std::int16_t> _pcm16;
  int _channels;
  int _sampleRate;
};

}  // namespace engine::audio
