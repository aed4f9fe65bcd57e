#pragma once
// Pixels in CPU memory: 8-bit RGBA, straight alpha, rows packed with no padding.
// Row 0 is the BOTTOM row, everywhere in this layer: it matches texture coordinates
// (v = 0 at the bottom) and screen pixels (origin bottom left), so GPU read-backs need no
// flip. Only PNG files are stored top row first; Png.h flips on the way in and out.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gpu {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Pixel&) const = default;
  static Pixel FromColor(Color c);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

struct Image {
  int width = 0, height = 0;       // pixels
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, bottom row first

  Image() = default;
  Image(int w, int h, Pixel fill = {});

  bool Empty() const { return width <= 0 || height <= 0; }
  std::size_t ByteSize() const { return static_cast<std::size_t>(width) * height * 4; }
  // (x, y) from the bottom-left pixel; out of range reads give a zero pixel.
  Pixel At(int x, int y) const;
  void Set(int x, int y, Pixel p);
  // The same picture with row 0 at the top (and back): for formats stored top-down.
  Image FlippedRows() const;
};

}  // namespace engine::gpu
