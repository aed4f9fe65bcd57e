#pragma once
// The fireworks family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::fireworks {

inline constexpr data::GameInfo kFireworks{"Fireworks", U'\U0001F386', 0x7A6BFF, 0x1B1464, true};  // fireworks
inline constexpr data::GameInfo kFireworkNinja{"FireworkNinja", U'\U0001F387', 0xFF9EC4, 0x6B1FA0};  // sparkler
inline constexpr data::GameInfo kFountain{"Fountain", U'\U000026F2', 0x9FF3F0, 0x1AA3B8};  // fountain
inline constexpr data::GameInfo kFireworkDrawing{"FireworkDrawing", U'\U0001F58C', 0xFFC07A, 0xD0345F};  // paintbrush
inline constexpr data::GameInfo kStarTrail{"StarTrail", U'\U0001F320', 0x9AB0FF, 0x2B2F8F};  // shooting star
inline constexpr data::GameInfo kSurpriseBox{"SurpriseBox", U'\U0001F381', 0xFFD0A6, 0xFF6A3D};  // gift

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::fireworks
