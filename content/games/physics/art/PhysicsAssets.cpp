/*
 * Ties together the pictures and sounds of the physics toys by registering them in one
 * AssetRegistry. Pictures are handed on to RegisterPhysicsPictures, while sounds are paired here
 * with the functions that synthesise them, under the "Audios" label.
 */
#include "content/bake/AssetRegistry.h"
#include "content/games/physics/PhysicsArtList.h"
#include "content/games/physics/PhysicsGames.h"
#include "content/games/physics/art/PhysicsPictures.h"
#include "content/games/physics/sound/PhysicsSounds.h"

namespace content::games::physics {

void RegisterAssets(bake::AssetRegistry& r) {
  content::art::RegisterPhysicsPictures(r);
  const bake::Labels audio = {"Audios"};
  r.RegisterSound("Ball Drop.wav", audio, sound::BallDrop);
  r.RegisterSound("Ball Pick.wav", audio, sound::BallPick);
  r.RegisterSound("Ball Release.wav", audio, sound::BallRelease);
  r.RegisterSound("Swarm Music.wav", audio, sound::SwarmTune);
  // Sounds pair with variants by position, so reordering SwarmVariants() would swap them silently.
  const auto& variants = SwarmVariants();
  r.RegisterSound(SwarmTapSound(variants[0]), audio, sound::SwarmBuzz);
  r.RegisterSound(SwarmTapSound(variants[1]), audio, sound::SwarmBlub);
  r.RegisterSound(SwarmTapSound(variants[2]), audio, sound::SwarmFlutter);
  // The callback copies i, so each one keeps its own variant number.
  for (int i = 0; i < kBirdFlyingSounds; ++i)
    r.RegisterSound(BirdFlyingSound(i), audio, [i] { return sound::BirdChirp(i); });
  for (int i = 0; i < kBirdHitSounds; ++i)
    r.RegisterSound(BirdHitSound(i), audio, [i] { return sound::BirdBonk(i); });
  r.RegisterSound("Rocket Burst.wav", audio, sound::RocketBurst);
}

}  // namespace content::games::physics
