#pragma once
// The music family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::music {

inline constexpr data::GameInfo kInstruments{"Instruments", U'\U0001F3B9', 0xFFE6A8, 0xE08A1E, true};  // keyboard

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::music
