#pragma once
// Converts decoded pictures to RGBA8, top row first, honouring the colour matrix and
// range the stream is tagged with. Private to the video module (libav types).
#include <cstdint>
#include <vector>

#include "engine/video/LibavHandles.h"
#include "engine/video/VideoFrame.h"

namespace engine::video {

class RgbaConverter {
 public:
  RgbaConverter() = default;
  RgbaConverter(const RgbaConverter&) = delete;
  RgbaConverter& operator=(const RgbaConverter&) = delete;
  ~RgbaConverter();

  // Fills width, height and pixels of `out`; its time and index are the caller's.
  bool Convert(const AVFrame& frame, VideoFrame& out);
  // Frees what the last conversion set up, so the libraries can be unloaded.
  void Reset();

 private:
  void ApplyColourDetails(const AVFrame& frame);

  SwsContext* _sws = nullptr;          // owned; sws_getCachedContext replaces it as sizes change
  std::vector<std::uint8_t> _scratch;  // padded rows swscale writes into
};

}  // namespace engine::video
