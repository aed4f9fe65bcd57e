#include "content/bake/AssetRegistry.h"
#include "content/games/nails/NailsGames.h"

namespace content::games::nails {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::nails
