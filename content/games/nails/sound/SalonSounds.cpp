/*
 * Synthesises the salon's effects, each as a fresh sample buffer. The functions share one order of
 * work: make silence of the final length, mix voices in at offsets in seconds, normalise the sum,
 * then fade the edges. A voice's offset plus its length should fit the silence it is mixed into.
 */
#include "content/games/nails/sound/SalonSounds.h"

namespace content::sound::nails {

Samples OptionSelect() {
  Samples out = Silence(0.4);
  MixAt(out, Bell(MidiToHz(84), 0.3, 0.5f), 0);
  // Seven semitones above the first bell, a fifth; it ends at 0.37 s, inside the 0.4 s buffer.
  MixAt(out, Bell(MidiToHz(91), 0.3, 0.45f), 0.07);
  Normalize(out, 0.6f);
  FadeEdges(out, 0.004);
  return out;
}

Samples ChangeClick() {
  Samples out = Silence(0.22);
  ToneSpec pop{.wave = Wave::Sine,
               .frequency = 420,
               .endFrequency = 980,
               .seconds = 0.12,
               .envelope = {0.002, 0.05, 0.3, 0.05},
               .volume = 0.7f};
  MixAt(out, Tone(pop), 0);
  Samples tick = Noise(0.02, 0.3f, 7);
  // Filtered before mixing, so only the noise is dulled and the pop keeps its tone.
  LowPass(tick, 3000);
  MixAt(out, tick, 0);
  Normalize(out, 0.55f);
  FadeEdges(out, 0.003);
  return out;
}

Samples NailDoneChime() {
  Samples out = Silence(1.2);
  const double notes[] = {76, 79, 84};
  for (int i = 0; i < 3; ++i) MixAt(out, Bell(MidiToHz(notes[i]), 0.8, 0.5f), 0.11 * i);
  // Comes in at 0.33 s, the next 0.11 s step after the three notes, an octave above the last.
  MixAt(out, Bell(MidiToHz(96), 0.6, 0.2f), 0.33);
  Normalize(out, 0.6f);
  FadeEdges(out, 0.004);
  return out;
}

Samples ToolTabClick() {
  Samples out = Silence(0.12);
  ToneSpec tap{.wave = Wave::Triangle,
               .frequency = 900,
               .endFrequency = 600,
               .seconds = 0.06,
               .envelope = {0.001, 0.03, 0.2, 0.02},
               .volume = 0.6f};
  MixAt(out, Tone(tap), 0);
  Normalize(out, 0.5f);
  FadeEdges(out, 0.002);
  return out;
}

Samples CameraClick() {
  Samples out = Silence(0.45);
  Samples snap = Noise(0.035, 0.8f, 11);
  LowPass(snap, 5000);
  MixAt(out, snap, 0);
  ToneSpec whirr{.wave = Wave::Saw,
                 .frequency = 180,
                 .endFrequency = 320,
                 .seconds = 0.16,
                 .envelope = {0.01, 0.04, 0.5, 0.05},
                 .volume = 0.12f};
  Samples motor = Tone(whirr);
  LowPass(motor, 1200);
  MixAt(out, motor, 0.05);
  Samples snap2 = Noise(0.03, 0.6f, 23);
  LowPass(snap2, 4000);
  // The motor runs from 0.05 to 0.21 s, so this quieter, duller snap follows it after a short gap.
  MixAt(out, snap2, 0.24);
  Normalize(out, 0.6f);
  FadeEdges(out, 0.002);
  return out;
}

Samples FinalVictory() {
  Samples out = Silence(2.4);
  const double fanfare[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    ToneSpec note{.wave = Wave::Square,
                  .frequency = MidiToHz(fanfare[i]),
                  .seconds = i == 3 ? 0.9 : 0.16,
                  .envelope = {0.01, 0.08, 0.6, 0.2},
                  .volume = 0.25f,
                  .vibratoHz = i == 3 ? 5.5 : 0.0,
                  .vibratoCents = i == 3 ? 18.0 : 0.0};
    Samples s = Tone(note);
    LowPass(s, 2600);
    MixAt(out, s, 0.15 * i);
    MixAt(out, Bell(MidiToHz(fanfare[i] + 12), 0.5, 0.25f), 0.15 * i);
  }
  // Climbs 96, 99, 102, 105 twice, starting while the last fanfare note still sounds.
  for (int i = 0; i < 8; ++i) MixAt(out, Bell(MidiToHz(96 + (i % 4) * 3), 0.35, 0.12f), 0.7 + 0.09 * i);
  Normalize(out, 0.7f);
  FadeEdges(out, 0.005);
  return out;
}

}  // namespace content::sound::nails
