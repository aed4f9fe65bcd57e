/*
 * Joins the family's two registration steps behind one call, handing the same registry to
 * pictures, then sounds.
 */
#include "content/bake/AssetRegistry.h"
#include "content/games/fireworks/FireworksGames.h"
#include "content/games/fireworks/art/FireworksPictures.h"
#include "content/games/fireworks/sound/FireworksSounds.h"

namespace content::games::fireworks {

void RegisterAssets(bake::AssetRegistry& registry) {
  RegisterFireworksPictures(registry);
  RegisterFireworksSounds(registry);
}

}  // namespace content::games::fireworks
