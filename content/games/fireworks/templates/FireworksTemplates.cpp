#include "content/games/fireworks/FireworksGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::fireworks {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::fireworks
