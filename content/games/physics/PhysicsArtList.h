#pragma once
// The physics toys' picture and sound addresses, shared by the bake and the templates so
// the two can never drift apart.
#include <cstdint>
#include <string>
#include <vector>

namespace content::games::physics {

// The balls of the ball pit, in drop order.
inline constexpr int kBallLooks = 8;
std::string BallAddress(int look);

// One swarm variant on its tab: its template name is its tab's object name.
struct SwarmVariant {
  const char* name;           // template and tab name, e.g. "Swarm_Bees"
  const char* picture;        // stem of its pictures and sounds, e.g. "Bees"
  char32_t member;            // the emoji of the swarm
  std::uint32_t light, deep;  // its colours (panels, circle)
};
const std::vector<SwarmVariant>& SwarmVariants();
std::string SwarmPicture(const SwarmVariant& v,
                         const std::string& what);  // "Swarm" + picture + what + ".png"
std::string SwarmTapSound(const SwarmVariant& v);

inline constexpr int kBirdLooks = 6;
std::string BirdAddress(int look);
inline constexpr int kBirdFlyingSounds = 4;
std::string BirdFlyingSound(int i);
inline constexpr int kBirdHitSounds = 2;
std::string BirdHitSound(int i);

inline constexpr int kRocketLooks = 4;
std::string RocketAddress(int look);

}  // namespace content::games::physics
