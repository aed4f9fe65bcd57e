#pragma once
// One rasterised glyph in CPU memory, before it is packed into an atlas page.
#include <cstdint>
#include <vector>

namespace engine::text {

struct GlyphBitmap {
  int width = 0, height = 0;       // pixels; 0 x 0 for blanks such as the space
  std::vector<std::uint8_t> rgba;  // straight alpha, bottom row first; white + coverage unless color
  int bearingX = 0;                // left edge of the bitmap, right of the pen, pixels
  int bearingY = 0;                // top edge of the bitmap, above the baseline, pixels
  int advance = 0;                 // pen movement to the next glyph, pixels
  bool color = false;              // true for emoji: draw the pixels as they are, untinted
};

}  // namespace engine::text
