/*
 * Builds each phone sound by layering short tones at fixed times and then scaling the result to
 * its own peak. The ringtone and ringback start from silence of the full loop length, while the
 * call sounds grow as notes are added.
 */
#include "content/sound/PhoneTones.h"

#include <cmath>

namespace content::sound {
namespace {

// A warm mallet: the fundamental and a quick-dying fourth partial.
Samples Marimba(double frequency, double seconds, float volume) {
  // Decay takes 90% of the length and falls to 0, so a 0.5 s note is silent by 0.452 s, before its
  // release begins.
  Samples out = Tone({Wave::Sine, frequency, 0, seconds, {0.002, seconds * 0.9, 0.0, 0.02}, volume});
  MixAt(out, Tone({Wave::Sine, frequency * 3.9, 0, 0.08, {0.001, 0.07, 0.0, 0.005}, volume * 0.3f}), 0);
  return out;
}

// Both tones share one flat envelope, so their sum can reach twice the given volume until the
// caller normalises it.
Samples TwoTone(double low, double high, double seconds, float volume) {
  Adsr env{0.01, 0.0, 1.0, 0.02};
  Samples out = Tone({Wave::Sine, low, 0, seconds, env, volume});
  MixAt(out, Tone({Wave::Sine, high, 0, seconds, env, volume}), 0);
  return out;
}

}  // namespace

Samples Ringtone() {
  Samples loop = Silence(4.0);
  const double phrase[] = {79, 84, 88, 84, 79, 84, 88, 91};  // G5 C6 E6 C6 G5 C6 E6 G6
  for (int rep = 0; rep < 2; ++rep)
    for (int i = 0; i < 8; ++i)
      MixWrapped(loop, Marimba(MidiToHz(phrase[i]), 0.5, 0.5f), rep * 1.6 + i * 0.2);
  Normalize(loop, 0.6f);
  return loop;
}

Samples Ringback() {
  Samples loop = Silence(3.0);
  MixAt(loop, TwoTone(400, 450, 0.4, 0.25f), 0.0);
  MixAt(loop, TwoTone(400, 450, 0.4, 0.25f), 0.6);
  // Holds the loop at exactly 3 s; the second ring ends at 1.0 s, so no sound is cut.
  loop.resize(static_cast<std::size_t>(3.0 * kSampleRate));
  Normalize(loop, 0.45f);
  return loop;
}

Samples DialTone(int digit) {
  static constexpr double kRow[] = {697, 770, 852, 941};
  static constexpr double kColumn[] = {1209, 1336, 1477};
  if (digit < 0 || digit > 9) return Silence(0.3);
  // Digits 1 to 9 fill a 3 by 3 grid and 0 sits below the middle: 8 gives row 2, column 1, so 852
  // and 1336 Hz.
  int row = digit == 0 ? 3 : (digit - 1) / 3;
  int column = digit == 0 ? 1 : (digit - 1) % 3;
  Samples out = TwoTone(kRow[row], kColumn[column], 0.3, 0.3f);
  Normalize(out, 0.5f);
  return out;
}

Samples CallStart() {
  Samples out = Bell(MidiToHz(79), 0.6, 0.5f);      // G5
  MixAt(out, Bell(MidiToHz(86), 0.8, 0.5f), 0.12);  // D6
  MixAt(out, Tone({Wave::Sine, 250, 600, 0.08, {0.002, 0.06, 0.0, 0.01}, 0.3f}), 0);
  FadeEdges(out, 0.002);
  Normalize(out, 0.55f);
  return out;
}

Samples CallEnd() {
  Samples out;
  const double notes[] = {660, 523, 440};
  for (int i = 0; i < 3; ++i)
    MixAt(out, Tone({Wave::Triangle, notes[i], 0, 0.12, {0.005, 0.03, 0.7, 0.04}, 0.4f}), i * 0.17);
  // Filtering lowers the level, so it has to come before normalising.
  LowPass(out, 2500);
  FadeEdges(out, 0.003);
  Normalize(out, 0.45f);
  return out;
}

}  // namespace content::sound
