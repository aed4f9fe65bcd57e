#pragma once
// How a baked picture is cut into a sprite: its density, its pivot and, for panels that
// stretch, the 9-slice borders. The manifest carries these next to the file.
#include <optional>

#include "engine/core/Math.h"

namespace content::bake {

// The game density: the orthographic game camera shows 15.36 units over a 1920-pixel
// screen, so 125 pixels of a picture make one world unit.
inline constexpr float kGamePixelsPerUnit = 125.0f;

// Pixels kept unstretched at each edge of a 9-slice sprite.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct SpriteSettings {
  float pixelsPerUnit = kGamePixelsPerUnit;
  // Fraction of the picture's width and height, measured from its bottom-left corner.
  engine::Vec2 pivot{0.5f, 0.5f};
  std::optional<SpriteBorder> border;
};

}  // namespace content::bake
