/*
 * Enters the two puzzle games and their numbered picture and puzzle templates in the asset
 * catalogue, each under an address paired with the function that builds it. The builders run
 * later, when a template is asked for, so registering creates no objects.
 */
#include <string>

#include "app/games/puzzles/JoinTheDotsManagerNew.h"
#include "app/games/puzzles/PiecePuzzle_Manager.h"
#include "content/games/puzzles/PuzzlesGames.h"
#include "content/games/puzzles/templates/JoinTheDotsTemplate.h"
#include "content/games/puzzles/templates/PiecePuzzleTemplate.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"

namespace content::games::puzzles {

void RegisterTemplates(engine::AssetCatalog& catalog) {
  using namespace content::templates::puzzles;
  templates::RegisterGameTemplate(catalog, kJoinTheDots, BuildJoinTheDots);
  templates::RegisterGameTemplate(catalog, kPuzzle, BuildPuzzleGame);
  // Dot pictures count from 1 and piece puzzles from 0, matching what their builders expect. The
  // number is copied into each lambda, because the loop variable is gone by the time the builder
  // runs.
  for (int n = 1; n <= JoinTheDotsManagerNew::TOTAL; ++n)
    catalog.RegisterTemplate(JoinTheDotsManagerNew::Path + std::to_string(n) + ".prefab", {"GamePrefabs"},
                             [n](engine::Transform* parent) { return BuildDotPicture(parent, n); });
  for (int i = 0; i < PiecePuzzle_Manager::totalPrefabs; ++i)
    catalog.RegisterTemplate(PiecePuzzle_Manager::PuzzleKey(i), {"GamePrefabs"},
                             [i](engine::Transform* parent) { return BuildPiecePuzzle(parent, i); });
}

}  // namespace content::games::puzzles
