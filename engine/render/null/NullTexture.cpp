/*
 * Keeps a texture's pixels in a CPU image, filled at construction when bytes are given and patched
 * by Upload.
 */
#include "engine/render/null/NullTexture.h"

#include <cstring>

namespace engine::gpu {

NullTexture::NullTexture(int width, int height, TextureOptions options, const std::uint8_t* rgba)
    : Texture(width, height, options), pixels_(width, height) {
  if (rgba) std::memcpy(pixels_.rgba.data(), rgba, pixels_.ByteSize());
}

void NullTexture::Upload(IntRect area, const std::uint8_t* rgba) {
  // Source rows are tightly packed; in a texture 8 wide, an area at x 2, y 1 starts at byte 40.
  std::size_t row = static_cast<std::size_t>(area.width) * 4;
  for (int y = 0; y < area.height; ++y)
    std::memcpy(&pixels_.rgba[((static_cast<std::size_t>(area.y) + y) * Width() + area.x) * 4],
                rgba + y * row, row);
}

}  // namespace engine::gpu
