/*
 * Draws the glow first so the emoji covers it; glow radius follows the width, emoji size the
 * height.
 */
#include "content/art/EmojiHalo.h"

#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"

namespace content::art {

void EmojiOnHalo(cairo_t* cr, int w, int h, char32_t codepoint, double share, engine::Color halo) {
  SoftGlow(cr, w / 2.0, h / 2.0, w * 0.5, halo);
  EmojiFont::Shared().Draw(cr, codepoint, w / 2.0, h / 2.0, h * share);
}

}  // namespace content::art
