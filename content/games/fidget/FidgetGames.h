#pragma once
// The fidget family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::fidget {

inline constexpr data::GameInfo kFidgetSpinner{"FidgetSpinner", 0, 0xA8FFE0, 0x14A7A0};  // drawn: three-lobed spinner

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::fidget
