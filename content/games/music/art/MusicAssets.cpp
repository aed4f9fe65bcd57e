/*
 * Hands the asset registry the music toy's pictures, notes and backing tracks, in that order. A
 * sound goes in as an address with a function that makes its samples. Addresses come from shared
 * helpers and tables, so a picture, its sound and its button meet by index or name.
 */
#include <string>

#include "content/bake/AssetRegistry.h"
#include "content/games/music/MusicGames.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/MusicParts.h"
#include "content/games/music/art/MusicPictures.h"
#include "content/games/music/sound/BackingTracks.h"
#include "content/games/music/sound/InstrumentNotes.h"

namespace content::games::music {

namespace {

void RegisterNotes(bake::AssetRegistry& r) {
  const bake::Labels audio = {"Audios"};
  // The end is exclusive: 60 + 13 stops at 72. The lambdas copy the note number, so they outlive
  // the loop.
  for (int midi = sound::kPianoLowest; midi < sound::kPianoLowest + sound::kPianoKeys; ++midi)
    r.RegisterSound(NoteAddress("Piano", midi), audio, [midi] { return sound::PianoNote(midi); });
  for (int midi : sound::kXylophoneNotes)
    r.RegisterSound(NoteAddress("Xylophone", midi), audio, [midi] { return sound::XylophoneNote(midi); });
  for (int midi : sound::kTrumpetNotes)
    r.RegisterSound(NoteAddress("Trumpet", midi), audio, [midi] { return sound::TrumpetNote(midi); });
  for (int i = 0; i < 6; ++i)
    r.RegisterSound("Drum_" + std::to_string(i) + ".wav", audio, [i] { return sound::DrumHit(sound::kDrums[i]); });
}

void RegisterTracks(bake::AssetRegistry& r) {
  const bake::Labels audio = {"Audios"};
  using Track = std::vector<float> (*)();
  // Must keep the order of kModeLooks, since the index alone pairs a track with its address: entry
  // 1, WaltzTrack, becomes "WaltzMode.wav".
  const Track kTracks[] = {sound::BeatTrack, sound::WaltzTrack, sound::DreamTrack, sound::MarchTune,
                           sound::SwayTune};
  for (size_t i = 0; i < std::size(kTracks); ++i)
    r.RegisterSound(art::ModeTrackAddress(art::kModeLooks[i]), audio, kTracks[i]);
  r.RegisterSound("InstrumentSwap.wav", audio, sound::InstrumentSwap);
}

}  // namespace

void RegisterAssets(bake::AssetRegistry& registry) {
  art::RegisterMusicPictures(registry);
  RegisterNotes(registry);
  RegisterTracks(registry);
}

}  // namespace content::games::music
