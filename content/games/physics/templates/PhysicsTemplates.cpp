/*
 * Connects the physics games' names to the functions that build them. Registering builds no
 * objects; the catalogue just receives the functions to call.
 */
#include "content/games/physics/PhysicsArtList.h"
#include "content/games/physics/PhysicsGames.h"
#include "content/games/physics/templates/BirdsTemplate.h"
#include "content/games/physics/templates/PhysicsBallsTemplate.h"
#include "content/games/physics/templates/RocketTemplate.h"
#include "content/games/physics/templates/SwarmTemplate.h"
#include "content/templates/GameTemplates.h"
#include "engine/assets/AssetCatalog.h"

namespace content::games::physics {

namespace tpl = content::templates::physics;

// The hub and its variants are registered separately, because a variant is built under the hub's
// holder and not as a game. The lambda below holds its own copy of the variant, so it does not
// depend on the loop's reference.
void RegisterTemplates(engine::AssetCatalog& catalog) {
  templates::RegisterGameTemplate(catalog, kPhysicsBalls, tpl::BuildPhysicsBalls);
  templates::RegisterGameTemplate(catalog, kSwarm, tpl::BuildSwarm);
  templates::RegisterGameTemplate(catalog, kBirds, tpl::BuildBirds);
  templates::RegisterGameTemplate(catalog, kRocket, tpl::BuildRocket);
  // The swarm hub loads its variants by their tab's name.
  for (const SwarmVariant& v : SwarmVariants())
    catalog.RegisterTemplate(v.name, {"GamePrefabs"},
                             [v](engine::Transform* parent) { return tpl::BuildSwarmVariant(v, parent); });
}

}  // namespace content::games::physics
