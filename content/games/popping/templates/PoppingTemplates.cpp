#include "content/games/popping/PoppingGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::popping {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::popping
