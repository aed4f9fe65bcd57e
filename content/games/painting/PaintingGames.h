#pragma once
// The painting family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::painting {

inline constexpr data::GameInfo kPainting{"Painting", U'\U0001F3A8', 0xFFE38A, 0xFF9A3D, true};  // palette
inline constexpr data::GameInfo kTapColoring{"TapColoring", U'\U0001F58D', 0xFFC4A8, 0xFF6E6E};  // crayon

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::painting
