#pragma once
// The notes of the toy instruments, each in tune (equal temperament, A4 = 440 Hz) and
// sounding from its very first sample, so a key answers the finger at once.
#include "content/sound/Synth.h"

namespace content::sound {

// Midi note numbers of the keys, low to high.
inline constexpr int kPianoLowest = 60;      // C4; 13 keys up to C5, black keys included
inline constexpr int kPianoKeys = 13;
inline constexpr int kXylophoneNotes[] = {72, 74, 76, 77, 79, 81, 83, 84};  // C major, C5..C6
inline constexpr int kTrumpetNotes[] = {60, 62, 64, 67, 69, 72};          // C pentatonic, C4..C5

enum class Drum { Kick, Snare, HiHat, HighTom, LowTom, Cymbal };
inline constexpr Drum kDrums[] = {Drum::Kick, Drum::Snare, Drum::HiHat, Drum::HighTom, Drum::LowTom, Drum::Cymbal};

// A warm piano note: hammered strings whose upper partials fade first.
Samples PianoNote(int midi);
// A bright wooden bar: a short knock with a ringing fundamental.
Samples XylophoneNote(int midi);
// A toy trumpet: a buzzy, slightly wobbly horn tone with a soft start.
Samples TrumpetNote(int midi);
Samples DrumHit(Drum drum);
// The instruments swap: a quick rising sweep of harp-like notes.
Samples InstrumentSwap();

}  // namespace content::sound
