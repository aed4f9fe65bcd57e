/*
 * Gathers the three phone games into one list, built on first use.
 */
#include "content/games/phone/PhoneGames.h"

namespace content::games::phone {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kAnimalCalling, kIncomingCall, kDinoChat};
  return kGames;
}

}  // namespace content::games::phone
