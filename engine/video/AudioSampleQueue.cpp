#include "engine/video/AudioSampleQueue.h"

#include <algorithm>

namespace engine::video {

void AudioSampleQueue::Push(const float* interleaved, std::size_t frames) {
  Compact();
  _samples.insert(_samples.end(), interleaved, interleaved + frames * kChannels);
}

void AudioSampleQueue::PushSilence(std::size_t frames) {
  Compact();
  _samples.resize(_samples.size() + frames * kChannels, 0.0f);
}

std::size_t AudioSampleQueue::Pop(float* out, std::size_t frames) {
  std::size_t n = std::min(frames, Frames());
  std::copy_n(_samples.begin() + static_cast<std::ptrdiff_t>(_head), n * kChannels, out);
  _head += n * kChannels;
  return n;
}

void AudioSampleQueue::Clear() {
  _samples.clear();
  _head = 0;
}

// Reading only moves _head; the consumed front is dropped before the queue grows, once it
// is at least half the storage, so each sample is moved a bounded number of times.
void AudioSampleQueue::Compact() {
  if (_head == 0 || _head * 2 < _samples.size()) return;
  _samples.erase(_samples.begin(), _samples.begin() + static_cast<std::ptrdiff_t>(_head));
  _head = 0;
}

}  // namespace engine::video
