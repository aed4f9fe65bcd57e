#include "content/bake/AllAssets.h"

#include "content/art/Pictures.h"
#include "content/bake/Documents.h"
#include "content/sound/Sounds.h"

namespace content::bake {

void RegisterAllAssets(AssetRegistry& registry) {
  content::art::RegisterSplashFilm(registry);
  content::art::RegisterInterfacePictures(registry);
  content::art::RegisterGameIcons(registry);
  content::art::RegisterEmojiPictures(registry);
  content::art::RegisterPhonePictures(registry);
  content::art::RegisterShellPictures(registry);
  content::sound::RegisterSounds(registry);
  RegisterDocuments(registry);
}

}  // namespace content::bake
