#pragma once
// Turns decoded sound of any layout, rate and sample format into interleaved stereo float
// at 48 kHz, the one format the mixer takes. Private to the video module (libav types).
#include <vector>

#include "engine/video/LibavHandles.h"

namespace engine::video {

class AudioResampler {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  AudioResampler() = default;
  AudioResampler(const AudioResampler&) = delete;
  AudioResampler& operator=(const AudioResampler&) = delete;
  ~AudioResampler();

  // Appends the converted frame to `out`. False when the frame's format cannot be converted.
  bool Convert(const AVFrame& frame, std::vector<float>& out);
  // Appends what the filter still holds once the stream has ended.
  void Drain(std::vector<float>& out);
  // Frees the filter (after which the libraries may be unloaded).
  void Reset();

 private:
  bool Matches(const AVFrame& frame) const;
  bool Configure(const AVFrame& frame);
  int Run(const std::uint8_t** input, int inputFrames, std::vector<float>& out);

  ResamplerPtr _swr;
  AVChannelLayout _inLayout{};
  int _inRate = 0;
  int _inFormat = -1;
};

}  // namespace engine::video
