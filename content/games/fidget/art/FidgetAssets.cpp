#include "content/bake/AssetRegistry.h"
#include "content/games/fidget/FidgetGames.h"

namespace content::games::fidget {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::fidget
