#pragma once
// Decoded sound waiting for the mixer: interleaved stereo float frames, first in first out.
#include <cstddef>
#include <vector>

namespace engine::video {

class AudioSampleQueue {
 public:
  static constexpr int kChannels = 2;

  void Push(const float* interleaved, std::size_t frames);
  void PushSilence(std::size_t frames);
  // Copies up to `frames` frames into `out` and returns how many it had.
  std::size_t Pop(float* out, std::size_t frames);
  std::size_t Frames() const { return (_samples.size() - _head) / kChannels; }
  void Clear();

 private:
  void Compact();

  std::vector<float> _samples;
  std::size_t _head = 0;  // index of the first unread sample in _samples
};

}  // namespace engine::video
