#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine::audio {

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                        int channels, int sampleRate) {
  if (channels != 1 && channels != 2) {
    Log::Error("Audio: clip '" + name + "' has " + std::to_string(channels) +
               " channels; only mono and stereo are supported");
    return nullptr;
  }
  if (sampleRate <= 0) {
    Log::Error("Audio: clip '" + name + "' has sample rate " + std::to_string(sampleRate));
    return nullptr;
  }
  if (interleaved.size() % static_cast<std::size_t>(channels) != 0) {
    Log::Error("Audio: clip '" + name + "' has " + std::to_string(interleaved.size()) +
               " samples, not a whole number of " + std::to_string(channels) + "-channel frames");
    return nullptr;
  }
  for (float& s : interleaved)
    if (!std::isfinite(s)) s = 0.0f;
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), std::move(interleaved), channels, sampleRate));
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

}  // namespace engine::audio
