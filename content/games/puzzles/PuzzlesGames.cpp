/*
 * Builds the family's list once, on the first call, and returns that same vector every time.
 */
#include "content/games/puzzles/PuzzlesGames.h"

namespace content::games::puzzles {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kJoinTheDots, kPuzzle};
  return kGames;
}

}  // namespace content::games::puzzles
