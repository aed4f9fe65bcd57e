#include "content/bake/AssetRegistry.h"
#include "content/games/physics/PhysicsGames.h"

namespace content::games::physics {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::physics
