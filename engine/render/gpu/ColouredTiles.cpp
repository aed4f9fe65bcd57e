#include "engine/render/gpu/ColouredTiles.h"

#include <algorithm>
#include <cmath>

namespace engine::gpu {

namespace {
bool TileHasColour(const Image& image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x0) * 4;
    for (int x = x0; x < x1; ++x, p += 4)
      if (p[0] | p[1] | p[2]) return true;
  }
  return false;
}
}  // namespace

TileCoverage TilesReadingColour(const Image& image, int tile, SampleReach reach) {
  TileCoverage lit;
  lit.Reset(image.width, image.height, tile);
  if (image.Empty() || image.rgba.size() < image.ByteSize()) return lit;
  for (int row = 0; row < lit.Rows(); ++row)
    for (int column = 0; column < lit.Columns(); ++column) {
      int x0 = column * lit.Tile(), y0 = row * lit.Tile();
      int x1 = std::min(x0 + lit.Tile(), image.width), y1 = std::min(y0 + lit.Tile(), image.height);
      if (TileHasColour(image, x0, y0, x1, y1)) lit.Mark({x0, y0, x1 - x0, y1 - y0});
    }
  // A sample reads the texels within one of its point: the filter's texel on top of the reach.
  lit.Grow(static_cast<int>(std::ceil(std::max(reach.x, reach.y))) + 1);
  return lit;
}

}  // namespace engine::gpu
