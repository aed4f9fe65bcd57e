/*
 * Builds the file names of the physics toys' pictures and sounds from a look or a variant, so a
 * changed pattern here reaches all its callers.
 */
#include "content/games/physics/PhysicsArtList.h"

namespace content::games::physics {

std::string BallAddress(int look) { return "PhysicsBall_" + std::to_string(look) + ".png"; }

const std::vector<SwarmVariant>& SwarmVariants() {
  // Built on the first call and kept, so references to it stay valid.
  static const std::vector<SwarmVariant> kVariants = {
      {"Swarm_Bees", "Bees", U'\U0001F41D', 0xFFF07A, 0xFFAA00},
      {"Swarm_Fish", "Fish", U'\U0001F420', 0x8FE8FF, 0x1E8FE0},
      {"Swarm_Butterflies", "Butterflies", U'\U0001F98B', 0xFFC2EC, 0xC25CFF},
  };
  return kVariants;
}

std::string SwarmPicture(const SwarmVariant& v, const std::string& what) {
  return std::string("Swarm") + v.picture + what + ".png";
}
std::string SwarmTapSound(const SwarmVariant& v) { return std::string("Swarm Tap ") + v.picture + ".wav"; }

std::string BirdAddress(int look) { return "Bird_" + std::to_string(look) + ".png"; }
// Sound names count from 1: index 0 gives "Bird Flying 1.wav", while pictures use the look number
// unchanged.
std::string BirdFlyingSound(int i) { return "Bird Flying " + std::to_string(i + 1) + ".wav"; }
std::string BirdHitSound(int i) { return "Bird Hit " + std::to_string(i + 1) + ".wav"; }

std::string RocketAddress(int look) { return "Rocket_" + std::to_string(look) + ".png"; }

}  // namespace content::games::physics
