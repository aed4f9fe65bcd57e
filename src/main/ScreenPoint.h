#pragma once
// Where an object named in a script is on the screen (pixels, origin bottom left).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace wendrix {

std::optional<engine::Vec2> ScreenPointOf(const std::string& nameOrPath);

}  // namespace wendrix
