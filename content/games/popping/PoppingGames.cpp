/*
 * Gathers the popping games into one list, built on the first call and shared by reference.
 */
#include "content/games/popping/PoppingGames.h"

namespace content::games::popping {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kJellyPopping, kBalloons, kBubbles, kPopIt};
  return kGames;
}

}  // namespace content::games::popping
