/*
 * Shapes the default spot purely by distance from the centre: the colour is white everywhere and
 * only alpha varies, with a squared smoothstep that keeps the glow tight around the middle.
 */
#include "engine/render/particles/ParticleTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

gpu::Image MakeSoftParticleImage(int size) {
  size = std::max(size, 2);
  gpu::Image image(size, size);
  float half = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      float falloff = 1.0f - r * r * (3.0f - 2.0f * r);  // smoothstep from the centre out
      // Halfway out r is 0.5, so falloff is 0.5 and alpha is 255 * 0.25, rounded to 64.
      auto a = static_cast<std::uint8_t>(std::lround(255.0f * falloff * falloff));
      image.Set(x, y, {255, 255, 255, a});
    }
  return image;
}

}  // namespace engine
