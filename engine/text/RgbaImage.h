#pragma once
// Pixels in CPU memory, 8-bit RGBA with straight alpha and rows packed without padding.
// Row 0 is the BOTTOM row, as in the render layer's images and in texture coordinates
// (v = 0 at the bottom), so the renderer and the content pipeline copy these bytes as they are.
#include <cstdint>
#include <vector>

namespace engine::text {

struct RgbaImage {
  int width = 0, height = 0;       // pixels
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, bottom row first

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  // Byte offset of pixel (x, y), counted from the bottom-left pixel.
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

}  // namespace engine::text
