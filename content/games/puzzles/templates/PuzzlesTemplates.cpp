#include "content/games/puzzles/PuzzlesGames.h"
#include "content/templates/GameTemplates.h"

namespace content::games::puzzles {

void RegisterTemplates(engine::AssetCatalog& catalog) {}

}  // namespace content::games::puzzles
