/*
 * Builds a game's template and icon addresses from its name, so renaming changes both.
 */
#include "content/data/GameInfo.h"

namespace content::data {

std::string TemplateAddress(const GameInfo& game) { return std::string("/") + game.name + ".prefab"; }

std::string IconAddress(const GameInfo& game) { return std::string("GameIcon_") + game.name + ".png"; }

}  // namespace content::data
