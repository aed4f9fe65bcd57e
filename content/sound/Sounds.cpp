/*
 * Pairs each sound's address with a function that makes it, so the registry receives generators
 * instead of finished samples. Fixed sounds are listed by hand, while voices come from the animal
 * list and take their address, text and voice settings from it.
 */
#include "content/sound/Sounds.h"

#include "content/data/AnimalList.h"
#include "content/sound/Effects.h"
#include "content/sound/Music.h"
#include "content/sound/PhoneTones.h"
#include "content/sound/SpokenLine.h"

namespace content::sound {

void RegisterSounds(content::bake::AssetRegistry& r) {
  const content::bake::Labels audio = {"Audios"};
  // The plugin's common sounds, named after their CommonSound values.
  r.RegisterSound("ButtonClick.wav", audio, ButtonClick);
  r.RegisterSound("Error.wav", audio, SoftError);
  r.RegisterSound("PencilPick.wav", audio, PencilPick);

  r.RegisterSound("Pop.wav", audio, Pop);
  r.RegisterSound("Chime.wav", audio, Chime);
  r.RegisterSound("StarBurst.wav", audio, StarSparkle);
  r.RegisterSound("HappyTune.wav", audio, [] { return HappyMelody(1); });
  r.RegisterSound("Victory.wav", audio, [] { return HappyMelody(0); });
  r.RegisterSound("Babies ( looped ).wav", audio, MusicBed);

  r.RegisterSound("Ringtone.wav", audio, Ringtone);
  r.RegisterSound("Ringback.wav", audio, Ringback);
  r.RegisterSound("CallStart.wav", audio, CallStart);
  r.RegisterSound("CallEnd.wav", audio, CallEnd);

  for (const auto& animal : content::data::Animals()) {
    // The lambda below captures this by value, so each generator keeps its own line after the loop
    // moves on.
    SpokenLine line;
    line.text = animal.line;
    line.espeak.voice = animal.voice;
    line.espeak.pitch = animal.pitch;
    line.espeak.speed = animal.speed;
    line.cartoon.pitchHz = animal.cartoonPitch;
    r.RegisterSound(content::data::AnimalVoiceAddress(animal), audio, [line] { return Speak(line); });
  }
}

}  // namespace content::sound
