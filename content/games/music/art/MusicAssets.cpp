#include "content/bake/AssetRegistry.h"
#include "content/games/music/MusicGames.h"

namespace content::games::music {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::music
