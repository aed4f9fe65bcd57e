/*
 * Registers the glow family's assets for the bake: first the pictures, through
 * RegisterGlowPictures, then four sounds that share one label.
 */
#include "content/bake/AssetRegistry.h"
#include "content/games/glow/GlowGames.h"
#include "content/games/glow/art/GlowPictures.h"
#include "content/games/glow/sound/GlowSounds.h"

namespace content::games::glow {

void RegisterAssets(bake::AssetRegistry& r) {
  content::art::RegisterGlowPictures(r);
  const bake::Labels audio = {"Audios"};
  r.RegisterSound("GlowTap.wav", audio, sound::GlowTap);
  // A picture is registered as GlowDelete.png, so only the extension tells the two addresses
  // apart.
  r.RegisterSound("GlowDelete.wav", audio, sound::GlowDelete);
  r.RegisterSound("GlowTrail.wav", audio, sound::GlowTrailHum);
  r.RegisterSound("Glow Music.wav", audio, sound::GlowNightTune);
}

}  // namespace content::games::glow
