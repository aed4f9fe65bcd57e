#include "content/bake/AssetRegistry.h"
#include "content/games/painting/PaintingGames.h"

namespace content::games::painting {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::painting
