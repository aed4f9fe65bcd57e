/*
 * Cuts a sprite into a three by three grid, once in local units and once in texture coordinates,
 * and pairs the cells that have an area.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {

namespace {
// Shrinks two borders in proportion so that together they fit `size`.
void Fit(float& a, float& b, float size) {
  float sum = a + b;
  if (sum > size && sum > 0) {
    // Borders of 30 and 10 in a size of 20 are scaled by 0.5 to 15 and 5. A negative size counts
    // as 0.
    float scale = std::max(size, 0.0f) / sum;
    a *= scale;
    b *= scale;
  }
}
}  // namespace

std::vector<SlicePiece> NineSlice(const Sprite& sprite, Vec2 size) {
  float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 1;
  float left = sprite.border.x / ppu, bottom = sprite.border.y / ppu, right = sprite.border.z / ppu,
        top = sprite.border.w / ppu;
  Fit(left, right, size.x);
  Fit(bottom, top, size.y);
  float x0 = -sprite.pivot.x * size.x, y0 = -sprite.pivot.y * size.y;
  float xs[4] = {x0, x0 + left, x0 + size.x - right, x0 + size.x};
  float ys[4] = {y0, y0 + bottom, y0 + size.y - top, y0 + size.y};

  Rect uv = sprite.UV();
  float texW = sprite.rect.width > 0 ? uv.width / sprite.rect.width : 0;  // uv per pixel
  float texH = sprite.rect.height > 0 ? uv.height / sprite.rect.height : 0;
  // The texture cuts use the unshrunk borders, so a shrunken corner still shows its whole picture.
  float us[4] = {uv.x, uv.x + sprite.border.x * texW, uv.xMax() - sprite.border.z * texW, uv.xMax()};
  float vs[4] = {uv.y, uv.y + sprite.border.y * texH, uv.yMax() - sprite.border.w * texH, uv.yMax()};

  std::vector<SlicePiece> pieces;
  pieces.reserve(9);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
      // Empty cells are dropped: a sprite without borders yields just its middle piece.
      if (w <= 1e-6f || h <= 1e-6f) continue;
      pieces.push_back({{xs[i], ys[j], w, h}, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
    }
  return pieces;
}

}  // namespace engine
