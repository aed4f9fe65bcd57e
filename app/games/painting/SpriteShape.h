#pragma once
// The opaque area of a sprite as a set of rectangles, for a collider that follows the
// picture: a coarse grid over the sprite, each row's opaque cells joined into runs. A part
// of a picture is pressed where it is drawn, not anywhere in its box.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace PaintingGame {

// Closed outlines in the sprite's local units (around its pivot). `cells` columns and
// rows; a cell counts when the texel at its centre is at least half opaque. Without
// pixels the whole rectangle is one outline.
std::vector<std::vector<engine::Vec2>> OpaqueOutlines(const engine::Sprite& sprite, const engine::gpu::Image* pixels,
                                                      int cells = 48);

}  // namespace PaintingGame
