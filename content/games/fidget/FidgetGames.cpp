/*
 * Gives the family's game list, built once on first use.
 */
#include "content/games/fidget/FidgetGames.h"

namespace content::games::fidget {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kFidgetSpinner};
  return kGames;
}

}  // namespace content::games::fidget
