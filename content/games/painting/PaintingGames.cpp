/*
 * Hands out one shared list of the family's games, painting before tap colouring.
 */
#include "content/games/painting/PaintingGames.h"

namespace content::games::painting {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kPainting, kTapColoring};
  return kGames;
}

}  // namespace content::games::painting
