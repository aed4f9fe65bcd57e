#pragma once
#include "content/games/physics/PhysicsArtList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::templates::physics {

// The swarm hub: the first variant on show and a tab for each variant.
engine::GameObject* BuildSwarm(engine::Transform* parent);
// One swarm variant (loaded by its name when its tab is chosen).
engine::GameObject* BuildSwarmVariant(const content::games::physics::SwarmVariant& variant,
                                      engine::Transform* parent);

}  // namespace content::templates::physics
