#pragma once
// An emoji on a soft round halo, so it reads on any background colour: the balloons' and
// bubbles' contents, the animal faces and emoji pictures of the phone and the shell, the
// swarm's leader, the surprise box.
#include <cairo.h>

#include "content/art/Palette.h"

namespace content::art {

// Paints the halo (`halo` at the centre, fading out at the picture's edge) and the emoji
// over it, centred in a picture of w x h pixels; the emoji is `share` of the height tall.
void EmojiOnHalo(cairo_t* cr, int w, int h, char32_t codepoint, double share, engine::Color halo);

}  // namespace content::art
