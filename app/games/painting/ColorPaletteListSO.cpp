/*
 * Rebuilds the palette's colour list by sampling one pixel from each numbered atlas sprite.
 */
#include "app/games/painting/ColorPaletteListSO.h"

#include <string>

#include "engine/core/Log.h"

namespace PaintingGame {

engine::Color ColorPaletteListSO::SampleColor(const engine::Sprite& sprite) {
  engine::gpu::Image pixels;
  if (sprite.pixels) pixels = *sprite.pixels;
  else if (sprite.texture) pixels = sprite.texture->ReadPixels();
  return pixels.At(static_cast<int>(sprite.rect.x + 50), static_cast<int>(sprite.rect.y + 50)).ToColor();
}

void ColorPaletteListSO::LoodTheColorsFromAtlas() {
  colorPaletteList.clear();
  for (std::size_t i = 0; i < spriteAtlas.size(); ++i) {
    // Searching by name makes the atlas order irrelevant. A number without a sprite adds no entry,
    // so list index and sprite name agree only while the names run from 0 without gaps.
    for (const auto& sprite : spriteAtlas)
      if (sprite && sprite->name == std::to_string(i)) {
        colorPaletteList.push_back(SampleColor(*sprite));
        break;
      }
  }
  engine::Log::Info("called: ");
}

}  // namespace PaintingGame
