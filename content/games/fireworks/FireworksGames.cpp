/*
 * Gathers the family's game constants into one list, built on the first call and shared by
 * reference.
 */
#include "content/games/fireworks/FireworksGames.h"

namespace content::games::fireworks {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kFireworks, kFireworkNinja, kFountain, kFireworkDrawing, kStarTrail, kSurpriseBox};
  return kGames;
}

}  // namespace content::games::fireworks
