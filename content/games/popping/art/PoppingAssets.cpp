/*
 * Passes one registry to the picture registrations and then to the sound registration, so a single
 * call registers the popping games' art and audio.
 */
#include "content/bake/AssetRegistry.h"
#include "content/games/popping/PoppingGames.h"
#include "content/games/popping/art/PoppingPictures.h"
#include "content/games/popping/sound/PoppingSounds.h"

namespace content::games::popping {

void RegisterAssets(bake::AssetRegistry& registry) {
  art::popping::RegisterJellyPictures(registry);
  art::popping::RegisterBalloonPictures(registry);
  art::popping::RegisterPopItPictures(registry);
  sound::popping::RegisterPoppingSounds(registry);
}

}  // namespace content::games::popping
