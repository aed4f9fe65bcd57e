/*
 * Turns a sprite's alpha into boxes by scanning a grid row by row and merging neighbouring opaque
 * cells, so a row costs one outline per run rather than one per cell.
 */
#include "app/games/painting/SpriteShape.h"

namespace PaintingGame {

namespace {

std::vector<engine::Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

}  // namespace

std::vector<std::vector<engine::Vec2>> OpaqueOutlines(const engine::Sprite& sprite, const engine::gpu::Image* pixels,
                                                      int cells) {
  engine::Rect local = sprite.LocalRect();
  std::vector<std::vector<engine::Vec2>> outlines;
  if (!pixels || pixels->Empty() || cells <= 0) {
    outlines.push_back(Box(local.x, local.y, local.x + local.width, local.y + local.height));
    return outlines;
  }
  const float cw = local.width / cells, ch = local.height / cells;
  // Samples the texel under the cell's centre, offset by the sprite's place in its texture. With a
  // 96-texel-wide rect and 48 cells, column 0 reads texel 1 and column 1 reads texel 3.
  auto opaque = [&](int col, int row) {
    int px = static_cast<int>(sprite.rect.x + (col + 0.5f) * sprite.rect.width / cells);
    int py = static_cast<int>(sprite.rect.y + (row + 0.5f) * sprite.rect.height / cells);
    return pixels->At(px, py).a >= 128;
  };
  for (int row = 0; row < cells; ++row) {
    int start = -1;
    // Goes one step past the last column, where `on` is false, to close a run touching the right
    // edge. With 4 cells and columns 1 to 3 opaque, the run closes at col 4 as one box.
    for (int col = 0; col <= cells; ++col) {
      bool on = col < cells && opaque(col, row);
      if (on && start < 0) start = col;
      if (!on && start >= 0) {
        outlines.push_back(
            Box(local.x + start * cw, local.y + row * ch, local.x + col * cw, local.y + (row + 1) * ch));
        start = -1;
      }
    }
  }
  return outlines;
}

}  // namespace PaintingGame
