/*
 * Resamples RGBA images and converts them to and from premultiplied alpha. ResizeImage works out
 * how many source pixels one destination pixel spans, picks one sampler for the whole image and
 * calls it per destination pixel. The samplers treat all four channels alike, so Premultiply
 * belongs before a resize and Unpremultiply after it.
 */
#include "engine/text/ImageResize.h"

#include <algorithm>
#include <cmath>

namespace engine::text {
namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

// Average of the source area that destination pixel (dx, dy) covers.
void AreaSample(const RgbaImage& src, float scaleX, float scaleY, int dx, int dy, std::uint8_t* out) {
  // Shrinking 100 pixels to 40 gives a scale of 2.5, so dx = 1 covers source columns 2.5 to 5.
  float x0 = dx * scaleX, x1 = (dx + 1) * scaleX, y0 = dy * scaleY, y1 = (dy + 1) * scaleY;
  float sum[4] = {0, 0, 0, 0}, total = 0;
  for (int sy = static_cast<int>(y0); sy < std::min(src.height, static_cast<int>(std::ceil(y1))); ++sy) {
    float wy = std::min(y1, sy + 1.0f) - std::max(y0, static_cast<float>(sy));
    for (int sx = static_cast<int>(x0); sx < std::min(src.width, static_cast<int>(std::ceil(x1))); ++sx) {
      // The weight is the overlapping area: across 2.5 to 5, column 2 counts 0.5 and columns 3 and
      // 4 count 1 each.
      float w = wy * (std::min(x1, sx + 1.0f) - std::max(x0, static_cast<float>(sx)));
      const std::uint8_t* p = &src.rgba[src.Offset(sx, sy)];
      for (int c = 0; c < 4; ++c) sum[c] += p[c] * w;
      total += w;
    }
  }
  // Dividing by the weight actually gathered keeps the brightness right where the area is cut off
  // at the image's edge.
  for (int c = 0; c < 4; ++c) out[c] = total > 0 ? ToByte(sum[c] / total) : 0;
}

void BilinearSample(const RgbaImage& src, float scaleX, float scaleY, int dx, int dy, std::uint8_t* out) {
  // The half pixels align centres, not corners. Growing 2 pixels to 4, dx = 1 lands at 0.25, and
  // dx = 0 would land at -0.25, so it is clamped to 0.
  float fx = std::clamp((dx + 0.5f) * scaleX - 0.5f, 0.0f, src.width - 1.0f);
  float fy = std::clamp((dy + 0.5f) * scaleY - 0.5f, 0.0f, src.height - 1.0f);
  int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  // The last column and row blend with themselves instead of reading outside the image.
  int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
  float tx = fx - x0, ty = fy - y0;
  const std::uint8_t* a = &src.rgba[src.Offset(x0, y0)];
  const std::uint8_t* b = &src.rgba[src.Offset(x1, y0)];
  const std::uint8_t* c = &src.rgba[src.Offset(x0, y1)];
  const std::uint8_t* d = &src.rgba[src.Offset(x1, y1)];
  for (int i = 0; i < 4; ++i) {
    float top = a[i] + (b[i] - a[i]) * tx, bottom = c[i] + (d[i] - c[i]) * tx;
    out[i] = ToByte(top + (bottom - top) * ty);
  }
}

}  // namespace

RgbaImage ResizeImage(const RgbaImage& source, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  RgbaImage out(width, height);
  if (source.Empty()) return out;
  float scaleX = static_cast<float>(source.width) / width,
        scaleY = static_cast<float>(source.height) / height;
  // One shrinking axis is enough to choose averaging, which also copes with the other axis
  // growing.
  bool shrinking = scaleX > 1.0f || scaleY > 1.0f;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &out.rgba[out.Offset(x, y)];
      if (shrinking)
        AreaSample(source, scaleX, scaleY, x, y, p);
      else
        BilinearSample(source, scaleX, scaleY, x, y, p);
    }
  return out;
}

void Premultiply(RgbaImage& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100. Unpremultiply turns
    // that into 199, so a round trip can lose a little.
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<std::uint8_t>((image.rgba[i + c] * a + 127) / 255);
  }
}

void Unpremultiply(RgbaImage& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Nothing can be recovered at alpha 0, and dividing by it must be avoided.
    if (a == 0) {
      image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 0;
      continue;
    }
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<std::uint8_t>(std::min(255u, (image.rgba[i + c] * 255u + a / 2) / a));
  }
}

}  // namespace engine::text
