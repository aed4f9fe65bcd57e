/*
 * Wraps mono float samples in an audio clip, encodes it as 16-bit WAV and writes the bytes to a
 * file.
 */
#include "content/bake/SoundBake.h"

#include "content/bake/FileBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace content::bake {

bool WriteMonoWav(const std::string& name, std::vector<float> samples, int sampleRate,
                  const std::string& file, std::string& error) {
  // Tested before the samples are moved into the clip, so an empty sound gets its own message.
  if (samples.empty()) {
    error = "the sound is empty";
    return false;
  }
  auto clip = engine::audio::AudioClip::FromSamples(name, std::move(samples), 1, sampleRate);
  if (!clip) {
    error = "the samples do not make a clip";
    return false;
  }
  return WriteFileBytes(file, engine::audio::EncodeWav16(*clip), error);
}

}  // namespace content::bake
