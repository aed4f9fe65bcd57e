#include "engine/video/RgbaConverter.h"

#include <algorithm>

namespace engine::video {
namespace {

bool IsFullRange(const AVFrame& frame) {
  auto format = static_cast<AVPixelFormat>(frame.format);
  return frame.color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P ||
         format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
}

}  // namespace

RgbaConverter::~RgbaConverter() { Reset(); }

void RgbaConverter::Reset() {
  if (_sws) Libav().sws_freeContext(_sws);
  _sws = nullptr;
  _scratch = {};
}

bool RgbaConverter::Convert(const AVFrame& frame, VideoFrame& out) {
  _sws = Libav().sws_getCachedContext(_sws, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                              frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                              nullptr);
  if (!_sws) return false;
  ApplyColourDetails(frame);
  // swscale's vector code writes whole blocks, past the end of a row whose width is not a
  // multiple of its block, so it converts into padded rows that are then copied out tight.
  int tight = frame.width * 4;
  int stride = (tight + 63) & ~63;
  _scratch.resize(static_cast<std::size_t>(stride) * (frame.height + 1));
  std::uint8_t* dst[4] = {_scratch.data(), nullptr, nullptr, nullptr};
  int dstStride[4] = {stride, 0, 0, 0};
  if (Libav().sws_scale(_sws, frame.data, frame.linesize, 0, frame.height, dst, dstStride) != frame.height)
    return false;
  out.width = frame.width;
  out.height = frame.height;
  out.rgba.resize(static_cast<std::size_t>(tight) * frame.height);
  for (int y = 0; y < frame.height; ++y)
    std::copy_n(_scratch.data() + static_cast<std::size_t>(y) * stride, tight,
                out.rgba.data() + static_cast<std::size_t>(y) * tight);
  return true;
}

// Without this every stream would be read as limited-range BT.601, and HD material
// tagged BT.709 would come out with shifted greens and reds.
void RgbaConverter::ApplyColourDetails(const AVFrame& frame) {
  const AVPixFmtDescriptor* desc = Libav().av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame.format));
  if (!desc || (desc->flags & AV_PIX_FMT_FLAG_RGB)) return;
  const int* matrix = Libav().sws_getCoefficients(frame.colorspace);
  Libav().sws_setColorspaceDetails(_sws, matrix, IsFullRange(frame) ? 1 : 0, Libav().sws_getCoefficients(SWS_CS_DEFAULT), 1,
                           0, 1 << 16, 1 << 16);
}

}  // namespace engine::video
