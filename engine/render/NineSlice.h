#pragma once
// The up-to-nine pieces of a sliced sprite stretched to a size: corners keep their pixel
// size (shrunk in proportion when the size is smaller than the borders), edges stretch
// one way, the middle both ways.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SlicePiece {
  Rect local;  // in the sprite's units, around its pivot
  Rect uv;     // texture coordinates
};

std::vector<SlicePiece> NineSlice(const Sprite& sprite, Vec2 size);

}  // namespace engine
