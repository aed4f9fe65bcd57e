/*
 * Registers the phone family's pictures, two music loops and ten dial tones with the bake.
 */
#include "content/bake/AssetRegistry.h"
#include "content/games/phone/PhoneGames.h"
#include "content/games/phone/art/PhonePictures.h"
#include "content/games/phone/sound/PhoneMusic.h"
#include "content/sound/PhoneTones.h"

namespace content::games::phone {

void RegisterAssets(bake::AssetRegistry& r) {
  content::art::RegisterPhonePictures(r);
  const bake::Labels audio = {"Audios"};
  r.RegisterSound("AnimalCalling Music.wav", audio, sound::PhoneCallingTune);
  r.RegisterSound("DinoChat Music.wav", audio, sound::DinoChatTune);
  // Each tone's function copies its digit, so it still has the right number after the loop has
  // moved on.
  for (int digit = 0; digit <= 9; ++digit)
    r.RegisterSound("DTMF_" + std::to_string(digit) + ".wav", audio, [digit] { return sound::DialTone(digit); });
}

}  // namespace content::games::phone
