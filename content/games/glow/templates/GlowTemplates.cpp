#include "content/games/glow/GlowGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::glow {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::glow
