#include "content/games/fidget/FidgetGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::fidget {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::fidget
