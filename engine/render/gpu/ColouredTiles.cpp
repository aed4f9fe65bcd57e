#include "engine/render/gpu/ColouredTiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::gpu {

namespace {
// The bits of a pixel read as one word that hold its red, green and blue, whatever the byte order.
std::uint32_t ColourBits() {
  constexpr std::uint8_t kBytes[4] = {0xff, 0xff, 0xff, 0};
  std::uint32_t bits = 0;
  std::memcpy(&bits, kBytes, sizeof bits);
  return bits;
}
}  // namespace

TileCoverage TilesReadingColour(const Image& image, int tile, SampleReach reach) {
  TileCoverage lit;
  lit.Reset(image.width, image.height, tile);
  if (image.Empty() || image.rgba.size() < image.ByteSize()) return lit;
  const std::uint32_t colour = ColourBits();
  const int width = image.width, side = lit.Tile();
  // Per row of tiles, each column's colour bits over the tile's rows, then each tile's columns.
  std::vector<std::uint32_t> columns(static_cast<std::size_t>(width));
  for (int row = 0; row < lit.Rows(); ++row) {
    int y0 = row * side, y1 = std::min(y0 + side, image.height);
    std::fill(columns.begin(), columns.end(), 0u);
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* line = image.rgba.data() + static_cast<std::size_t>(y) * width * 4;
      for (int x = 0; x < width; ++x) {
        std::uint32_t word;
        std::memcpy(&word, line + static_cast<std::size_t>(x) * 4, sizeof word);
        columns[static_cast<std::size_t>(x)] |= word & colour;
      }
    }
    for (int column = 0; column < lit.Columns(); ++column) {
      int x0 = column * side, x1 = std::min(x0 + side, width);
      if (std::any_of(columns.begin() + x0, columns.begin() + x1, [](std::uint32_t bits) { return bits != 0; }))
        lit.Mark({x0, y0, x1 - x0, y1 - y0});
    }
  }
  // A sample reads the texels within one of its point: the filter's texel on top of the reach.
  lit.Grow(static_cast<int>(std::ceil(std::max(reach.x, reach.y))) + 1);
  return lit;
}

}  // namespace engine::gpu
