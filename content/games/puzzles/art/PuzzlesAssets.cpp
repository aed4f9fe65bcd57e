#include "content/bake/AssetRegistry.h"
#include "content/games/puzzles/PuzzlesGames.h"

namespace content::games::puzzles {

void RegisterAssets(bake::AssetRegistry& registry) {}

}  // namespace content::games::puzzles
