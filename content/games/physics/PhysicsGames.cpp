/*
 * Lists the physics games in selection order, built once and returned by reference.
 */
#include "content/games/physics/PhysicsGames.h"

namespace content::games::physics {

const std::vector<data::GameInfo>& Games() {
  static const std::vector<data::GameInfo> kGames = {kPhysicsBalls, kSwarm, kBirds, kRocket};
  return kGames;
}

}  // namespace content::games::physics
