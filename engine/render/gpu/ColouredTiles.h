#pragma once
// Where a pass that adds a picture's colours onto a target can add anything at all: a black
// texel adds nothing, so such a pass need not shade the pixels that read only black ones.
// A glow's blurred target is black over most of a night sky even where sparks are marked.
#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/Image.h"
#include "engine/render/gpu/TileCoverage.h"

namespace engine::gpu {

// The tiles (`tile` texels a side) of a grid over `image` from which a full-screen pass that
// samples `image` over its viewport, with bilinear filtering and up to `reach` texels round
// the point under each pixel, can read a colour that is not black: each tile holding a texel
// whose red, green or blue is not zero, grown by the reach and the filter's one texel.
// Alpha is not looked at: the pass adds colour.
TileCoverage TilesReadingColour(const Image& image, int tile, SampleReach reach);

}  // namespace engine::gpu
