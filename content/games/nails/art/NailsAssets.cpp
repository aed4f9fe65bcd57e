/*
 * Fills the registry with the salon's pictures and sound effects. The pictures come from three
 * registration calls; each sound hands over its synth function uncalled, so the samples are made
 * at bake time.
 */
#include "content/bake/AssetRegistry.h"
#include "content/games/nails/NailsGames.h"
#include "content/games/nails/art/NailsArtKit.h"
#include "content/games/nails/sound/SalonSounds.h"

namespace content::games::nails {

void RegisterAssets(bake::AssetRegistry& registry) {
  namespace art = content::art::nails;
  namespace sfx = content::sound::nails;
  art::RegisterNailPictures(registry);
  art::RegisterSalonPictures(registry);
  art::RegisterToolPictures(registry);
  // The effects are loaded by name from "Sounds/", so they ship as resources.
  art::RegisterResourceSound(registry, "Sounds/color options select", sfx::OptionSelect);
  art::RegisterResourceSound(registry, "Sounds/skin tone, nails and bg change click sound", sfx::ChangeClick);
  art::RegisterResourceSound(registry, "Sounds/single nail complete chime", sfx::NailDoneChime);
  art::RegisterResourceSound(registry, "Sounds/Gameplay screen ui button click", sfx::ToolTabClick);
  // Ships as "Resources/Sounds/camera click.wav"; the spaces are part of the name it is loaded by.
  art::RegisterResourceSound(registry, "Sounds/camera click", sfx::CameraClick);
  art::RegisterResourceSound(registry, "Sounds/final victory sound", sfx::FinalVictory);
}

}  // namespace content::games::nails
