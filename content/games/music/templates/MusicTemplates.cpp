#include "content/games/music/MusicGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::music {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::music
