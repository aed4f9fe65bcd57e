/*
 * Converts a picture to premultiplied float pixels, builds a chain of half-size copies and mixes
 * two neighbouring ones for each output pixel. ResizeTrilinear drives it: FromImage makes level 0,
 * Halve adds levels until the shrink factor is covered, Sample reads the two chosen levels, and
 * the result is divided by alpha and rounded to bytes. All working data is local to the call.
 */
#include "app/moreapps/IconResize.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VedeZerEdodoz {

namespace {

// Premultiplied float pixels: averaging straight alpha would drag the colour of
// transparent pixels into the icon's edges.
struct Level {
  int width = 0, height = 0;
  std::vector<float> rgba;
  // Coordinates past the border are clamped to the edge pixel, so Halve and Sample can ask for a
  // neighbour outside the level. The level must hold at least one pixel.
  const float* At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

Level FromImage(const engine::gpu::Image& image) {
  Level level{image.width, image.height, std::vector<float>(image.ByteSize())};
  for (std::size_t i = 0; i < image.ByteSize(); i += 4) {
    float a = image.rgba[i + 3] / 255.0f;
    for (int c = 0; c < 3; ++c) level.rgba[i + c] = image.rgba[i + c] / 255.0f * a;
    level.rgba[i + 3] = a;
  }
  return level;
}

Level Halve(const Level& src) {
  // A side of 1 stays 1, and its missing neighbour is the clamped pixel itself. An odd side loses
  // its last line: width 5 gives 2, made from columns 0 to 3.
  Level dst{std::max(1, src.width / 2), std::max(1, src.height / 2), {}};
  dst.rgba.resize(static_cast<std::size_t>(dst.width) * dst.height * 4);
  for (int y = 0; y < dst.height; ++y)
    for (int x = 0; x < dst.width; ++x)
      for (int c = 0; c < 4; ++c) {
        float sum = src.At(2 * x, 2 * y)[c] + src.At(2 * x + 1, 2 * y)[c] + src.At(2 * x, 2 * y + 1)[c] +
                    src.At(2 * x + 1, 2 * y + 1)[c];
        dst.rgba[(static_cast<std::size_t>(y) * dst.width + x) * 4 + c] = sum * 0.25f;
      }
  return dst;
}

// Bilinear sample at texture coordinates u, v (0..1, texel centres at (i + 0.5) / size).
void Sample(const Level& level, float u, float v, float out[4]) {
  float fx = u * level.width - 0.5f, fy = v * level.height - 0.5f;
  // floor, not a plain cast: at the left edge fx can be -0.5, which must give -1 and not 0 for tx
  // to stay within 0..1.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  for (int c = 0; c < 4; ++c) {
    float bottom = level.At(x0, y0)[c] * (1 - tx) + level.At(x0 + 1, y0)[c] * tx;
    float top = level.At(x0, y0 + 1)[c] * (1 - tx) + level.At(x0 + 1, y0 + 1)[c] * tx;
    out[c] = bottom * (1 - ty) + top * ty;
  }
}

std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::gpu::Image ResizeTrilinear(const engine::gpu::Image& source, int width, int height) {
  if (source.Empty() || width <= 0 || height <= 0) return {};
  std::vector<Level> chain{FromImage(source)};
  float shrink =
      std::max(static_cast<float>(source.width) / width, static_cast<float>(source.height) / height);
  // Going from 600 x 600 to 256 x 256, shrink is 2.34 and lod about 1.23, so levels 0 to 2 are
  // built and the 300 and 150 pixel copies are mixed with blend 0.23. When growing, lod is 0 and
  // only the source is sampled.
  float lod = shrink > 1 ? std::log2(shrink) : 0.0f;
  int deepest = static_cast<int>(std::ceil(lod));
  while (static_cast<int>(chain.size()) <= deepest && (chain.back().width > 1 || chain.back().height > 1))
    chain.push_back(Halve(chain.back()));
  int lower = std::min(static_cast<int>(std::floor(lod)), static_cast<int>(chain.size()) - 1);
  int upper = std::min(lower + 1, static_cast<int>(chain.size()) - 1);
  float blend = upper == lower ? 0.0f : lod - static_cast<float>(lower);

  engine::gpu::Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float u = (x + 0.5f) / width, v = (y + 0.5f) / height;
      float a[4], b[4];
      Sample(chain[lower], u, v, a);
      Sample(chain[upper], u, v, b);
      float p[4];
      for (int c = 0; c < 4; ++c) p[c] = a[c] * (1 - blend) + b[c] * blend;
      // Undoes the premultiplication; a fully transparent pixel has no colour to recover, so it
      // becomes black instead of dividing by zero.
      float alpha = p[3];
      engine::gpu::Pixel px;
      px.r = ToByte(alpha > 0 ? p[0] / alpha : 0);
      px.g = ToByte(alpha > 0 ? p[1] / alpha : 0);
      px.b = ToByte(alpha > 0 ? p[2] / alpha : 0);
      px.a = ToByte(alpha);
      out.Set(x, y, px);
    }
  return out;
}

}  // namespace VedeZerEdodoz
