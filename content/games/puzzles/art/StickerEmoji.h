#pragma once
// A colour emoji drawn as a sticker: a thick white rim and a soft shadow round its own
// outline, so it stands out on any background and looks like a toy rather than a glyph.
#include <cairo.h>

namespace content::art {

// The emoji's em box is `size` pixels wide, centred on (cx, cy); `rim` is the white border
// in pixels (0 for none).
void StickerEmoji(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, double rim);

}  // namespace content::art
