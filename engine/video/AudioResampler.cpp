/*
 * Converts frames through a libswresample filter that is built on the first frame and rebuilt when
 * a frame's format, rate or layout differs. Convert and Drain both go through Run, which appends
 * to the caller's vector and leaves earlier samples in place.
 */
#include "engine/video/AudioResampler.h"

namespace engine::video {

AudioResampler::~AudioResampler() { Reset(); }

void AudioResampler::Reset() {
  _swr.reset();
  // The layout is only ever set together with the rate, and only then needs libav to free.
  if (_inRate) Libav().av_channel_layout_uninit(&_inLayout);
  // A zero rate marks the layout as already released, so a repeated Reset makes no libav call for
  // it.
  _inRate = 0;
  _inFormat = -1;
}

bool AudioResampler::Convert(const AVFrame& frame, std::vector<float>& out) {
  if (!Matches(frame) && !Configure(frame)) return false;
  auto input = const_cast<const std::uint8_t**>(frame.extended_data);
  return Run(input, frame.nb_samples, out) >= 0;
}

void AudioResampler::Drain(std::vector<float>& out) {
  // Null input with zero frames tells swresample to flush its buffered tail.
  if (_swr) Run(nullptr, 0, out);
}

bool AudioResampler::Matches(const AVFrame& frame) const {
  return _swr && frame.format == _inFormat && frame.sample_rate == _inRate &&
         Libav().av_channel_layout_compare(&frame.ch_layout, &_inLayout) == 0;
}

// Set up again whenever the stream changes format mid-way (some broadcast files do).
bool AudioResampler::Configure(const AVFrame& frame) {
  Reset();
  AVChannelLayout in{};
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    Libav().av_channel_layout_default(&in, frame.ch_layout.nb_channels);
  else if (Libav().av_channel_layout_copy(&in, &frame.ch_layout) < 0)
    return false;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* raw = nullptr;
  int rc = Libav().swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_FLT, kSampleRate, &in,
                               static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  Libav().av_channel_layout_uninit(&in);
  // Ownership is taken before rc is examined, so every failure path frees through _swr.
  _swr.reset(raw);
  if (rc < 0 || Libav().swr_init(_swr.get()) < 0) {
    _swr.reset();
    return false;
  }
  // Keeps the frame's own layout, not the default substituted for an unspecified one. Matches
  // compares against the raw frame, so storing the substitute would force a rebuild on every such
  // frame.
  Libav().av_channel_layout_copy(&_inLayout, &frame.ch_layout);
  _inRate = frame.sample_rate;
  _inFormat = frame.format;
  return true;
}

int AudioResampler::Run(const std::uint8_t** input, int inputFrames, std::vector<float>& out) {
  // This is an upper bound, so the vector grows to it and is then trimmed: room 1100 with 1024
  // made keeps 2048 new floats.
  int room = Libav().swr_get_out_samples(_swr.get(), inputFrames);
  if (room <= 0) return room;
  std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(room) * kChannels);
  auto* dst = reinterpret_cast<std::uint8_t*>(out.data() + start);
  int made = Libav().swr_convert(_swr.get(), &dst, room, input, inputFrames);
  out.resize(start + static_cast<std::size_t>(made > 0 ? made : 0) * kChannels);
  return made;
}

}  // namespace engine::video
