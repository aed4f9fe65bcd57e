/*
 * Passes one registry through each group of assets in a fixed sequence: shared art, sounds and
 * documents first, then the game families. The sequence matters in two ways, because the registry
 * keeps entries in the order they arrive and refuses a later entry whose address or path is
 * already taken.
 */
#include "content/bake/AllAssets.h"

#include "content/art/Pictures.h"
#include "content/bake/Documents.h"
#include "content/games/phone/PhoneGames.h"
#include "content/games/nails/NailsGames.h"
#include "content/games/painting/PaintingGames.h"
#include "content/games/glow/GlowGames.h"
#include "content/games/puzzles/PuzzlesGames.h"
#include "content/games/popping/PoppingGames.h"
#include "content/games/physics/PhysicsGames.h"
#include "content/games/fireworks/FireworksGames.h"
#include "content/games/music/MusicGames.h"
#include "content/games/fidget/FidgetGames.h"
#include "content/sound/Sounds.h"

namespace content::bake {

void RegisterAllAssets(AssetRegistry& registry) {
  content::art::RegisterSplashFilm(registry);
  content::art::RegisterInterfacePictures(registry);
  content::art::RegisterGameIcons(registry);
  content::art::RegisterAppIcons(registry);
  content::art::RegisterEmojiPictures(registry);
  content::art::RegisterShellPictures(registry);
  content::sound::RegisterSounds(registry);
  RegisterDocuments(registry);
  // Each family's own pictures and sounds, one line a family.
  games::phone::RegisterAssets(registry);
  // A new family needs its include above and a call here. As the families follow the shared
  // assets, a family that reuses a shared address has its own entry refused and logged.
  games::nails::RegisterAssets(registry);
  games::painting::RegisterAssets(registry);
  games::glow::RegisterAssets(registry);
  games::puzzles::RegisterAssets(registry);
  games::popping::RegisterAssets(registry);
  games::physics::RegisterAssets(registry);
  games::fireworks::RegisterAssets(registry);
  games::music::RegisterAssets(registry);
  games::fidget::RegisterAssets(registry);
}

}  // namespace content::bake
