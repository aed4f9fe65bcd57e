#pragma once
// Owning handles for the libav objects the video code keeps, so every early return
// frees what was opened. They free through the loaded libraries, so a lease must outlive
// every handle. This pulls in the libav headers: include it from .cpp files and from
// other private helpers only, never from a public header.
#include <memory>
#include <string>

#include "engine/video/LibavApi.h"

namespace engine::video {

struct InputFormatCloser {
  void operator()(AVFormatContext* c) const { Libav().avformat_close_input(&c); }
};
struct CodecContextFreer {
  void operator()(AVCodecContext* c) const { Libav().avcodec_free_context(&c); }
};
struct FrameFreer {
  void operator()(AVFrame* f) const { Libav().av_frame_free(&f); }
};
struct PacketFreer {
  void operator()(AVPacket* p) const { Libav().av_packet_free(&p); }
};
struct ResamplerFreer {
  void operator()(SwrContext* s) const { Libav().swr_free(&s); }
};
struct ScalerFreer {
  void operator()(SwsContext* s) const { Libav().sws_freeContext(s); }
};

using InputFormatPtr = std::unique_ptr<AVFormatContext, InputFormatCloser>;
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;

// libav's error text for a negative return code ("Invalid data found when processing input").
std::string LibavError(int code);

// A timestamp in `timeBase` units as seconds. Multiplying before dividing keeps round
// values exact (frame 5 at 1/12800 is 0.2, not 0.19999...).
inline double TimestampSeconds(std::int64_t ts, AVRational timeBase) {
  return static_cast<double>(ts) * timeBase.num / timeBase.den;
}

}  // namespace engine::video
