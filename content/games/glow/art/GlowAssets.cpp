#include "content/bake/AssetRegistry.h"
#include "content/games/glow/GlowGames.h"

namespace content::games::glow {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::glow
