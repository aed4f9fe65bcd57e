/*
 * Lists the nail games, at present the salon alone.
 */
#include "content/games/nails/NailsGames.h"

namespace content::games::nails {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kNailSalon};
  return kGames;
}

}  // namespace content::games::nails
