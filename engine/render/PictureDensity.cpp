/*
 * Works out how far baked pictures can shrink for a screen and does the shrinking one halving at a
 * time.
 */
#include "engine/render/PictureDensity.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kBakedLongSide = 1920, kBakedShortSide = 1080;  // pixels
constexpr int kMostReduction = 4;
}  // namespace

// An 800 x 600 screen gives 800/1920 = 0.42 and 600/1080 = 0.56; the larger, doubled, passes 1, so
// the result is 1. At 270 x 480 both shares are 0.25 and the result is 4. An unknown size also
// gives 1.
int PictureReduction(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  float longSide = static_cast<float>(std::max(screenWidth, screenHeight));
  float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
  // The share of a baked picture's pixels the screen can show, along its fuller side.
  float shown = std::max(longSide / kBakedLongSide, shortSide / kBakedShortSide);
  int reduction = 1;
  while (reduction < kMostReduction && shown * static_cast<float>(reduction * 2) <= 1.0f) reduction *= 2;
  return reduction;
}

gpu::Image HalveImage(const gpu::Image& image) {
  if (image.Empty() || image.width % 2 != 0 || image.height % 2 != 0) return image;
  gpu::Image out(image.width / 2, image.height / 2);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      unsigned alpha = 0, weighted[3] = {0, 0, 0};
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          gpu::Pixel p = image.At(2 * x + i, 2 * y + j);
          alpha += p.a;
          weighted[0] += p.r * p.a;
          weighted[1] += p.g * p.a;
          weighted[2] += p.b * p.a;
        }
      gpu::Pixel p;
      p.a = static_cast<std::uint8_t>((alpha + 2) / 4);
      if (alpha > 0) {
        // Adding half the divisor rounds to nearest. One opaque pixel of red 200 beside three
        // clear ones stays red 200, with alpha (255 + 2) / 4 = 64.
        p.r = static_cast<std::uint8_t>((weighted[0] + alpha / 2) / alpha);
        p.g = static_cast<std::uint8_t>((weighted[1] + alpha / 2) / alpha);
        p.b = static_cast<std::uint8_t>((weighted[2] + alpha / 2) / alpha);
      }
      out.Set(x, y, p);
    }
  return out;
}

}  // namespace engine
