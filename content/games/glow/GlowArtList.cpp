/*
 * Writes the petal count into the picture's address as plain, unpadded digits.
 */
#include "content/games/glow/GlowArtList.h"

namespace content::games::glow {

std::string MandalaPetalsAddress(int count) { return "MandalaPetals_" + std::to_string(count) + ".png"; }

}  // namespace content::games::glow
