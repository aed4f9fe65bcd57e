/*
 * Synthesises the puzzle games' music and effects from code, with no recorded samples. The two
 * tunes pass a bass line and a melody to BackedLoop and share one chord backing. The effects layer
 * tones, bells and noise into one buffer, then fade its edges and set its level last, after all
 * layers are summed.
 */
#include "content/games/puzzles/sound/PuzzlesSounds.h"

#include <vector>

#include "content/sound/Music.h"

namespace content::sound {

namespace {

// Bass on 1 and 3 under soft chords that let go before the next bar.
const LoopBacking kSoftChords{
    .hits = {{.beat = 0, .beats = 3.5, .velocity = 0.25f}}, .chordGain = 0.18f, .peak = 0.4f};

}  // namespace

// Each note is a start beat, a MIDI pitch and a length in beats. The last starts at 15 and lasts
// 1, filling four bars of four beats, one for each bass note. A melody of another length would no
// longer match the bass.
Samples DotsTune() {
  // G D Em C, skipping from note to note like a pencil from dot to dot.
  const std::vector<Note> melody = {
      {0, 79, 0.5},   {0.5, 83, 0.5},  {1, 86, 1},     {2.5, 83, 0.5}, {3, 81, 1},      {4, 78, 0.5},
      {4.5, 81, 0.5}, {5, 86, 1},      {6.5, 81, 0.5}, {7, 78, 1},     {8, 76, 0.5},    {8.5, 79, 0.5},
      {9, 83, 1},     {10.5, 79, 0.5}, {11, 76, 1},    {12, 72, 0.5},  {12.5, 76, 0.5}, {13, 79, 1},
      {14, 76, 0.5},  {14.5, 74, 0.5}, {15, 79, 1}};
  return BackedLoop(112, 4, {43, 38, 40, 36}, Instrument::MusicBox, melody, kSoftChords);
}

// Unlike the dot tune this melody has no rests: each note starts where the one before ends, up to
// beat 16.
Samples PuzzleTune() {
  // F Dm Bb C, slow and thoughtful, on marimba.
  const std::vector<Note> melody = {{0, 77, 1.5}, {1.5, 81, 0.5}, {2, 84, 2},     {4, 81, 1},  {5, 77, 1},
                                    {6, 74, 2},   {8, 82, 1.5},   {9.5, 81, 0.5}, {10, 77, 2}, {12, 79, 1},
                                    {13, 81, 1},  {14, 79, 1},    {15, 76, 1}};
  return BackedLoop(96, 4, {41, 38, 34, 36}, Instrument::Marimba, melody, kSoftChords);
}

Samples DotsCheer(int step) {
  static const double kScale[] = {72, 74, 76, 79, 81, 84, 86, 88};  // C major pentatonic, rising
  const int count = static_cast<int>(sizeof(kScale) / sizeof(kScale[0]));
  // C++ remainders keep the sign, so adding count makes negative steps valid: -1 becomes 7, the
  // top note. Step 8 wraps to 0 and the scale starts again.
  double note = kScale[((step % count) + count) % count];
  Samples out = Bell(MidiToHz(note), 0.7, 0.55f);
  // Twelve semitones up is one octave, entering slightly late and quieter than the main bell.
  MixAt(out, Bell(MidiToHz(note + 12), 0.5, 0.25f), 0.06);
  MixAt(out, Tone({Wave::Triangle, MidiToHz(note), 0, 0.12, {0.005, 0.05, 0.4, 0.05}, 0.3f}), 0);
  FadeEdges(out, 0.002);
  Normalize(out, 0.55f);
  return out;
}

Samples PiecePick() {
  Samples out = Tone({Wave::Sine, 420, 820, 0.12, {0.005, 0.05, 0.6, 0.05}, 0.6f});
  MixAt(out, Bell(1320, 0.25, 0.2f), 0.04);
  FadeEdges(out, 0.002);
  Normalize(out, 0.5f);
  return out;
}

Samples PieceSnap() {
  Samples out = Noise(0.012, 0.5f, 41);
  // Filtered before the other layers are mixed in, so only the click is dulled and the chime stays
  // bright.
  LowPass(out, 2500);
  MixAt(out, Tone({Wave::Sine, 900, 500, 0.05, {0.001, 0.03, 0.2, 0.02}, 0.6f}), 0);
  MixAt(out, Bell(MidiToHz(84), 0.6, 0.45f), 0.06);
  MixAt(out, Bell(MidiToHz(91), 0.8, 0.45f), 0.16);
  FadeEdges(out, 0.002);
  Normalize(out, 0.6f);
  return out;
}

Samples PieceWobble() {
  Samples out = Tone({Wave::Triangle, 330, 160, 0.45, {0.005, 0.1, 0.6, 0.15}, 0.5f, 9, 90});
  LowPass(out, 2000);
  FadeEdges(out, 0.003);
  Normalize(out, 0.45f);
  return out;
}

Samples PieceBuzz() {
  Samples out = Tone({Wave::Square, 196, 180, 0.3, {0.01, 0.05, 0.7, 0.1}, 0.3f, 14, 60});
  // A square wave holds odd harmonics. From 196 Hz the third, 588, passes while the fifth, 980,
  // and those above it are softened, leaving a hum instead of a rasp.
  LowPass(out, 900);
  FadeEdges(out, 0.003);
  Normalize(out, 0.4f);
  return out;
}

}  // namespace content::sound
