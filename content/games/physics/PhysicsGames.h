#pragma once
// The physics family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::physics {

inline constexpr data::GameInfo kPhysicsBalls{"PhysicsBalls", U'\U000026BD', 0xB9FFB0, 0x3FBF3F};  // football
inline constexpr data::GameInfo kSwarm{"Swarm", U'\U0001F41D', 0xFFF0A0, 0xFFB000};                // bee
inline constexpr data::GameInfo kBirds{"Birds", U'\U0001F426', 0xBDE8FF, 0x3A9BF0};                // bird
inline constexpr data::GameInfo kRocket{"Rocket", U'\U0001F680', 0x8FA8FF, 0x29309E};              // rocket

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::physics
