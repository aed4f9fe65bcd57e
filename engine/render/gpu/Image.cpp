/*
 * Fills, reads, writes and flips a buffer of four bytes a pixel. Size and bytes are public fields
 * that can drift apart, so pixel access and the flip check the buffer against ByteSize() before
 * indexing it.
 */
#include "engine/render/gpu/Image.h"

#include <algorithm>
#include <cstring>

namespace engine::gpu {

namespace {
// Rounds to nearest, halves up: 0.5 gives 127.5, so 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

Pixel Pixel::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Image::Image(int w, int h, Pixel fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  rgba.resize(ByteSize());  // zeroed: a transparent black fill is done
  if (fill == Pixel{}) return;
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
}

Pixel Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || rgba.size() < ByteSize()) return {};
  // The cast makes the whole offset size_t, not int; with width 4, pixel (1, 2) starts at byte (2
  // * 4 + 1) * 4 = 36.
  const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width || y >= height || rgba.size() < ByteSize()) return;
  std::uint8_t* d = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  d[0] = p.r;
  d[1] = p.g;
  d[2] = p.b;
  d[3] = p.a;
}

Image Image::FlippedRows() const {
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.resize(rgba.size());
  std::size_t row = static_cast<std::size_t>(width) * 4;
  // A buffer too short for its size gets no row copied: the result is equally short and all zero.
  for (int y = 0; y < height && rgba.size() >= ByteSize(); ++y)
    std::memcpy(&out.rgba[(height - 1 - y) * row], &rgba[y * row], row);
  return out;
}

}  // namespace engine::gpu
