/*
 * Makes the interface sounds from tones, bells and filtered noise. Each function layers its parts
 * at set times, then fades the edges and normalizes last, so the volumes inside a sound set only
 * the balance between its parts.
 */
#include "content/sound/Effects.h"

#include "engine/core/Random.h"

namespace content::sound {

Samples ButtonClick() {
  Samples out = Tone({Wave::Sine, 1500, 700, 0.06, {0.001, 0.03, 0.15, 0.02}, 0.6f});
  MixAt(out, Bell(2400, 0.08, 0.15f), 0);
  Samples tick = Noise(0.006, 0.25f, 11);
  LowPass(tick, 4000);
  MixAt(out, tick, 0);
  FadeEdges(out, 0.002);
  Normalize(out, 0.6f);
  return out;
}

Samples SoftError() {
  Samples out = Tone({Wave::Triangle, 392, 0, 0.15, {0.01, 0.05, 0.7, 0.05}, 0.4f});
  // Starts at 0.15 s, just as the first note's length runs out.
  MixAt(out, Tone({Wave::Triangle, 311, 290, 0.25, {0.01, 0.08, 0.6, 0.12}, 0.4f}), 0.15);
  LowPass(out, 1800);
  FadeEdges(out, 0.004);
  Normalize(out, 0.45f);
  return out;
}

Samples PencilPick() {
  Samples out = Tone({Wave::Triangle, 700, 1400, 0.08, {0.005, 0.03, 0.6, 0.03}, 0.35f});
  LowPass(out, 3000);
  // Mixed in after the low-pass so the bell keeps its brightness.
  MixAt(out, Bell(1760, 0.3, 0.35f), 0.05);
  FadeEdges(out, 0.002);
  Normalize(out, 0.55f);
  return out;
}

Samples Pop() {
  Samples out = Tone({Wave::Sine, 300, 1100, 0.07, {0.001, 0.06, 0.0, 0.005}, 0.8f});
  Samples burst = Noise(0.01, 0.3f, 23);
  LowPass(burst, 3000);
  MixAt(out, burst, 0);
  FadeEdges(out, 0.001);
  Normalize(out, 0.7f);
  return out;
}

Samples Chime() {
  Samples out;
  const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  // Notes start 0.09 s apart but are 1.2 s long, so all four ring together from 0.27 s.
  for (int i = 0; i < 4; ++i) MixAt(out, Bell(MidiToHz(notes[i]), 1.2, 0.5f), i * 0.09);
  FadeEdges(out, 0.002);
  Normalize(out, 0.55f);
  return out;
}

Samples StarSparkle() {
  // The fixed seed repeats the same shower on each run; adding or reordering draws would change
  // it.
  engine::Random random(7);
  const double pentatonic[] = {84, 86, 88, 91, 93, 96, 98, 100};
  Samples out = Silence(1.4);
  for (int i = 0; i < 16; ++i) {
    double at = random.Range(0.0f, 0.8f);
    // The 8 must match the length of the pentatonic array, which this indexes.
    double note = pentatonic[random.Range(0, 8)];
    // Falls from 0.5 to 0.2 by draw order, not by when the bell sounds.
    float volume = 0.5f - 0.02f * static_cast<float>(i);
    MixAt(out, Bell(MidiToHz(note), 0.5, volume), at);
  }
  Samples whoosh = Noise(0.6, 0.15f, 31);
  LowPass(whoosh, 2500);
  for (std::size_t i = 0; i < whoosh.size(); ++i) {
    double t = static_cast<double>(i) / whoosh.size();
    // Swells to full at 30%, which is 0.18 s, then fades over the other 0.42 s.
    whoosh[i] *= static_cast<float>(t < 0.3 ? t / 0.3 : (1 - t) / 0.7);
  }
  MixAt(out, whoosh, 0);
  FadeEdges(out, 0.003);
  Normalize(out, 0.55f);
  return out;
}

}  // namespace content::sound
