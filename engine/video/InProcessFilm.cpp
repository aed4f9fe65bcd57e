/*
 * Passes pictures to one VideoDecoder and reads the sound through a second, short-lived one opened
 * on the same path.
 */
#include "engine/video/InProcessFilm.h"

namespace engine::video {

bool InProcessFilm::Open(const std::string& path) {
  _path = path;
  return _decoder.Open(path);
}

std::vector<float> InProcessFilm::ReadSound() {
  VideoDecoder sound;
  if (_path.empty() || !sound.Open(_path) || !sound.HasAudio()) return {};
  constexpr std::size_t kChunkFrames = 4096;
  std::vector<float> samples;
  std::vector<float> chunk(kChunkFrames * VideoDecoder::kAudioChannels);
  // Ends when no frames come, or after 100000 chunks if the decoder never runs dry.
  for (int guard = 0; guard < 100000; ++guard) {
    std::size_t got = sound.ReadAudio(chunk.data(), kChunkFrames);
    if (got == 0) break;
    // `got` counts frames, so 100 stereo frames append 200 floats.
    samples.insert(samples.end(), chunk.begin(),
                   chunk.begin() + static_cast<long>(got * VideoDecoder::kAudioChannels));
  }
  return samples;
}

}  // namespace engine::video
