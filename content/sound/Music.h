#pragma once
// Tunes: notes on a beat grid played by a few soft instruments, short happy melodies, the
// app's looping music bed and the games' backed loops.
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

// A chord of a loop's backing: the major triad two octaves above the bar's root, struck
// at the same place in every bar.
struct ChordHit {
  double beat = 0;        // into the bar
  double beats = 4;       // how long it is held
  float velocity = 0.3f;  // 0..1
};

// How a game's loop is backed and mixed: a bass on beats 1 and 3 of every bar (the root,
// then its fifth), the bar's chord on `chords`, the melody on top.
struct LoopBacking {
  double bassBeats = 1.5;      // length of each bass note
  float rootVelocity = 0.8f;   // the bass's root on beat 1
  float fifthVelocity = 0.6f;  // its fifth on beat 3
  Instrument chords = Instrument::Pad;
  std::vector<ChordHit> hits = {ChordHit{}};  // where in the bar the chord sounds
  float bassGain = 0.35f;
  float chordGain = 0.2f;
  float melodyGain = 0.5f;
  float peak = 0.42f;  // the loudest sample once mixed
};

// `bars` bars of 4 beats at `bpm`, one chord root a bar (`roots` repeating), `backing`
// under `melody` played on `lead`; tails wrap round, so the loop joins end to start.
Samples BackedLoop(double bpm, int bars, const std::vector<double>& roots, Instrument lead,
                   const std::vector<Note>& melody, const LoopBacking& backing);

// A short bass on 1 and 3 and the chords struck on the off-beats 2 and 4 on `chords`: a
// bouncier backing, mixed to `peak`.
LoopBacking OffBeatBacking(Instrument chords, float peak);

// A short (about 2 s) cheerful tune; `variant` picks one of a few.
Samples HappyMelody(int variant);
// The app's background music: a gentle music-box tune over soft chords and bass,
// 8 bars at 120 beats per minute (16 s), joining seamlessly end to start.
Samples MusicBed();

}  // namespace content::sound
