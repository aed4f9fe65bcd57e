#include "content/bake/AssetRegistry.h"
#include "content/games/fireworks/FireworksGames.h"

namespace content::games::fireworks {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::fireworks
