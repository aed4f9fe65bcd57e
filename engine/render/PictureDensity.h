#pragma once
// Pictures are baked for a 1080 x 1920 screen (the games' camera shows 15.36 units of
// 125 px). On a screen of half that size or less, every picture is drawn at half its
// pixels or fewer, so holding it whole costs four times the memory of what is shown;
// the picture loaders can keep such pictures at the size they are drawn.
#include "engine/render/gpu/Image.h"

namespace engine {

// By how much baked pictures may be shrunk on a screen of that size (pixels, either
// orientation): 1 (not at all), 2 or 4, each side.
int PictureReduction(int screenWidth, int screenHeight);

// The picture at half its width and height, each pixel the average of four weighted by
// their alpha (a transparent neighbour's colour must not darken an edge). Both sides
// must be even; an image that is not is returned unchanged.
gpu::Image HalveImage(const gpu::Image& image);

}  // namespace engine
