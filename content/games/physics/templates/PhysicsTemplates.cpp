#include "content/games/physics/PhysicsGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::physics {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::physics
