#pragma once
// "#RRGGBB" or "#RRGGBBAA" (the '#' optional) as 8-bit colour; nullopt for anything else.
#include <optional>
#include <string>

#include "app/games/nails/Coloring.h"
#include "engine/core/Math.h"

namespace nails {

std::optional<Rgba8> ParseHexColour(const std::string& text);
engine::Color ToColor(Rgba8 c);

}  // namespace nails
