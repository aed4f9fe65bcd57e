#include "content/bake/AssetRegistry.h"
#include "content/games/popping/PoppingGames.h"

namespace content::games::popping {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::popping
