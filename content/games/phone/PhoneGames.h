#pragma once
// The phone family's games, declared once: their names and tiles (in list order), the
// family's baked assets and its object templates.
#include <vector>

#include "content/data/GameInfo.h"

namespace content::bake {
class AssetRegistry;
}
namespace engine {
class AssetCatalog;
}

namespace content::games::phone {

inline constexpr data::GameInfo kAnimalCalling{"AnimalCalling", U'\U0001F42E', 0x7FE3FF, 0x2F7BFF, true};  // cow on the phone
inline constexpr data::GameInfo kIncomingCall{"IncomingCall", U'\U0001F4F2', 0x9BF59B, 0x1DB46A};  // ringing phone
inline constexpr data::GameInfo kDinoChat{"DinoChat", U'\U0001F996', 0xC6F58A, 0x48B04A};  // T. rex

// In the order of the selection list.
const std::vector<data::GameInfo>& Games();
// The family's pictures and sounds (the bake).
void RegisterAssets(bake::AssetRegistry& registry);
// The family's object templates (the run-time catalogue).
void RegisterTemplates(engine::AssetCatalog& catalog);

}  // namespace content::games::phone
