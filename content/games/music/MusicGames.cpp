/*
 * Holds the music family's game list, built once on first use.
 */
#include "content/games/music/MusicGames.h"

namespace content::games::music {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kInstruments};
  return kGames;
}

}  // namespace content::games::music
