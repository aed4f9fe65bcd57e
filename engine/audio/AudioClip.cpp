/*
 * Builds immutable clips from interleaved float or 16-bit samples and gives the samples back as
 * floats. Both factories run the same check before they reach the private constructor, so an
 * existing clip has one or two channels, a positive rate and whole frames, and Frames and Length
 * can divide without checking. A factory fills one of the two sample vectors and leaves the other
 * empty, and Samples chooses by which one holds data.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine::audio {

bool AudioClip::Valid(const std::string& name, std::size_t samples, int channels, int sampleRate) {
  if (channels != 1 && channels != 2) {
    Log::Error("Audio: clip '" + name + "' has " + std::to_string(channels) +
               " channels; only mono and stereo are supported");
    return false;
  }
  if (sampleRate <= 0) {
    Log::Error("Audio: clip '" + name + "' has sample rate " + std::to_string(sampleRate));
    return false;
  }
  // The channel count was checked above, so this cannot divide by zero. 7 samples in stereo leave
  // a remainder of 1 and are refused; 0 samples pass and make an empty clip.
  if (samples % static_cast<std::size_t>(channels) != 0) {
    Log::Error("Audio: clip '" + name + "' has " + std::to_string(samples) +
               " samples, not a whole number of " + std::to_string(channels) + "-channel frames");
    return false;
  }
  return true;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate) {
  if (!Valid(name, interleaved.size(), channels, sampleRate)) return nullptr;
  for (float& s : interleaved)
    if (!std::isfinite(s)) s = 0.0f;
  // The constructor is private, so make_shared could not call it.
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), std::move(interleaved), {}, channels, sampleRate));
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm16(std::string name, std::vector<std::int16_t> interleaved,
                                                      int channels, int sampleRate) {
  if (!Valid(name, interleaved.size(), channels, sampleRate)) return nullptr;
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), {}, std::move(interleaved), channels, sampleRate));
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, std::vector<std::int16_t> pcm16, int channels,
                     int sampleRate)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _pcm16(std::move(pcm16)),
      _channels(channels),
      _sampleRate(sampleRate) {}

std::vector<float> AudioClip::Samples() const {
  if (_pcm16.empty()) return _samples;
  std::vector<float> out;
  out.reserve(_pcm16.size());
  // -32768 becomes exactly -1 and 32767 lands just below 1.
  for (std::int16_t v : _pcm16) out.push_back(static_cast<float>(v) / 32768.0f);
  return out;
}

}  // namespace engine::audio
