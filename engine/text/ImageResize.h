#pragma once
// Resampling for emoji bitmaps, which come in one fixed strike and are wanted at any size.
// Work on premultiplied pixels: averaging straight-alpha pixels would pull the dark colour
// of transparent neighbours into every edge.
#include "engine/text/RgbaImage.h"

namespace engine::text {

// A new image of width x height: area averaging when shrinking (no aliasing on the
// thin outlines of emoji), bilinear when growing.
RgbaImage ResizeImage(const RgbaImage& source, int width, int height);

void Premultiply(RgbaImage& image);
void Unpremultiply(RgbaImage& image);

}  // namespace engine::text
