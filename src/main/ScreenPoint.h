#pragma once
// Where an object named in a script is on the screen (pixels, origin bottom left).
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace wendrix {

std::optional<engine::Vec2> ScreenPointOf(const std::string& nameOrPath);
// The centre of an interface element's rectangle, or of a world object, on screen.
engine::Vec2 ScreenPointOf(engine::GameObject& object);

}  // namespace wendrix
