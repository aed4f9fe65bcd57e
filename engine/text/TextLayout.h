#pragma once
// The result of laying out text: quads for the renderer (positions in the rectangle's local
// space with y up, texture coordinates into the atlas pages) and the sizes interface layout needs.
#include <vector>

#include "engine/core/Math.h"

namespace engine::text {

struct TextQuad {
  Rect position;  // local units (one unit = one pixel of the font size), y up
  Rect uv;        // into GlyphAtlas::Page(page), 0..1, v up
  int page = 0;
  bool color = false;  // an emoji: draw its own colours; otherwise tint the white glyph
};

struct TextLayout {
  std::vector<TextQuad> quads;
  // Width of the widest line if nothing were wrapped; height of all lines as wrapped,
  // before any truncation. What a layout group or content size fitter asks for.
  Vec2 preferredSize;
  int fontSize = 0;        // the size used (best fit may have chosen it)
  int lineCount = 0;       // lines drawn
  bool truncated = false;  // some lines were dropped for lack of height
};

}  // namespace engine::text
