#pragma once
// Draws the colouring pictures of PaintingPictureList with cairo: one part's area, the
// outline of the whole picture, and the line-art thumbnail.
#include <cairo.h>

#include "content/games/painting/PaintingPictureList.h"
#include "engine/core/Math.h"

namespace content::art::painting {

using games::painting::PaintPicture;

// The part's visible area in white: its shapes, less every part lying over it.
void DrawPart(cairo_t* cr, int size, const PaintPicture& picture, int part);
// The outline of every part and the detail lines, in `color`, on transparent.
void DrawOutline(cairo_t* cr, int size, const PaintPicture& picture, engine::Color color);
// The picture as line art on white parts, for the picture list.
void DrawThumbnail(cairo_t* cr, int size, const PaintPicture& picture);

}  // namespace content::art::painting
