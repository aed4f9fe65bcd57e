#pragma once
// One decoded picture, held in CPU memory. Rows run top to bottom (the first row of
// `rgba` is the top of the picture), so a GL upload with a bottom-left origin flips it.
#include <cstdint>
#include <vector>

namespace engine::video {

struct VideoFrame {
  int width = 0;   // pixels
  int height = 0;  // pixels
  // Presentation time in seconds from the first picture of the file.
  double time = 0.0;
  // Counts up each time a new picture is presented, so a caller can re-upload its
  // texture only when this changes.
  std::uint64_t index = 0;
  // RGBA8, width * 4 bytes per row, no padding, top row first.
  std::vector<std::uint8_t> rgba;
};

}  // namespace engine::video
