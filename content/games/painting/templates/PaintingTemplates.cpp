#include "content/games/painting/PaintingGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::painting {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::painting
