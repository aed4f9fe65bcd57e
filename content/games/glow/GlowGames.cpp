/*
 * Builds the family's list on the first call and returns the same one afterwards.
 */
#include "content/games/glow/GlowGames.h"

namespace content::games::glow {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kGlowDrawing, kMirrorDrawing, kMandala};
  return kGames;
}

}  // namespace content::games::glow
