#pragma once
// Whether a screen point lies over the interface (a canvas element), which takes touches
// before the nails and stickers behind it.
#include "engine/core/Math.h"

namespace nails {

bool PointerOverInterface(engine::Vec2 screen);

}  // namespace nails
