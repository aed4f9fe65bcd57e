#pragma once
// Tunes: notes on a beat grid played by a few soft instruments, short happy melodies and
// the app's looping music bed.
#include <vector>

#include "content/sound/Synth.h"

namespace content::sound {

enum class Instrument { MusicBox, Pad, Bass, Marimba };

struct Note {
  double beat = 0;     // start, in beats from the top
  double midi = 60;    // pitch as a MIDI note number (60 is middle C)
  double beats = 1;    // length
  float velocity = 1;  // 0..1
};

// One note as the instrument plays it at `bpm`.
Samples PlayNote(Instrument instrument, const Note& note, double bpm);
// Mixes the notes into `into`; with `wrap`, `into` is a loop and tails come back round.
void PlayNotes(Samples& into, Instrument instrument, const std::vector<Note>& notes, double bpm, float gain,
               bool wrap);

// A short (about 2 s) cheerful tune; `variant` picks one of a few.
Samples HappyMelody(int variant);
// The app's background music: a gentle music-box tune over soft chords and bass,
// 8 bars at 120 beats per minute (16 s), joining seamlessly end to start.
Samples MusicBed();

}  // namespace content::sound
