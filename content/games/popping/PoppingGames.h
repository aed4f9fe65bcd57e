#pragma once
// The popping family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::popping {

inline constexpr data::GameInfo kJellyPopping{"JellyPopping", U'\U0001F419', 0x9EE7FF, 0x1E96D6};  // octopus
inline constexpr data::GameInfo kBalloons{"Balloons", U'\U0001F388', 0xFFB3B3, 0xFF4D6D, true};  // balloon
inline constexpr data::GameInfo kBubbles{"Bubbles", U'\U0001FAE7', 0xC8F3FF, 0x4DB8FF};  // bubbles
inline constexpr data::GameInfo kPopIt{"PopIt", 0, 0xFFD1F5, 0xA45CFF};  // drawn: rainbow dimples

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::popping
