#include "content/games/nails/NailsGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::nails {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::nails
