/*
 * Synthesises the toy instruments' sounds from tones and filtered noise. Pitched notes turn a midi
 * number into a frequency and layer several waves on it; drums pick a recipe by kind. Struck
 * sounds get an exponential fade from DecayBy, directly or through Partial. Normalize comes last
 * in the public functions, so the volumes inside a recipe set the balance of its layers and not
 * the final loudness.
 */
#include "content/games/music/sound/InstrumentNotes.h"

#include <cmath>

namespace content::sound {

namespace {

// Fades `samples` exponentially, halving every `halfLife` seconds: how struck strings and
// bars die away (the synth's own envelopes are straight lines).
void DecayBy(Samples& samples, double halfLife) {
  // The factor that gives one half after halfLife * kSampleRate multiplications. The half-life
  // must be above zero. The gain starts at 1, so the first sample keeps its level.
  const double perSample = std::pow(0.5, 1.0 / (halfLife * kSampleRate));
  double gain = 1.0;
  for (float& s : samples) {
    s = static_cast<float>(s * gain);
    gain *= perSample;
  }
}

// The tone's own envelope holds full level between a quick attack and a 0.05 second release; the
// ringing away comes from DecayBy.
Samples Partial(Wave wave, double frequency, double seconds, float volume, double halfLife, double attack = 0.002) {
  Samples out = Tone({wave, frequency, 0, seconds, {attack, 0, 1, 0.05}, volume});
  DecayBy(out, halfLife);
  return out;
}

}  // namespace

Samples PianoNote(int midi) {
  const double f = MidiToHz(midi);
  // Higher partials have shorter half-lives: 0.55 seconds for the first and 0.275 for the fourth,
  // so the tone mellows as it rings.
  constexpr double kSeconds = 1.8;
  // Harmonic partials: the note's pitch is the fundamental's; the upper ones give the hammer's bite.
  const float kLevels[] = {1.0f, 0.55f, 0.3f, 0.18f, 0.1f, 0.06f};
  Samples out;
  for (int n = 1; n <= 6; ++n)
    MixAt(out, Partial(Wave::Sine, f * n, kSeconds, kLevels[n - 1], 0.55 / std::sqrt(n)), 0);
  // A 20 millisecond knock at the start. Its noise depends on the key number, and the filter and
  // faded edges keep it from hissing or clicking.
  Samples hammer = Noise(0.02, 0.12f, static_cast<std::uint32_t>(midi));
  LowPass(hammer, 2500);
  FadeEdges(hammer, 0.004);
  MixAt(out, hammer, 0);
  Normalize(out, 0.7f);
  return out;
}

Samples XylophoneNote(int midi) {
  const double f = MidiToHz(midi);
  // With a half-life of 0.16 seconds, the fundamental has dropped to about a fiftieth by the end
  // of its 0.9 seconds.
  Samples out = Partial(Wave::Sine, f, 0.9, 1.0f, 0.16);
  // A tuned bar's strong overtone sits near the fourth harmonic and dies quickly.
  MixAt(out, Partial(Wave::Sine, f * 4, 0.2, 0.35f, 0.03), 0);
  MixAt(out, Partial(Wave::Triangle, f * 2, 0.3, 0.12f, 0.05), 0);
  Normalize(out, 0.7f);
  return out;
}

Samples TrumpetNote(int midi) {
  const double f = MidiToHz(midi);
  // Saw and square share pitch, attack and wobble settings, so they blend into one horn. The
  // low-pass then softens their edge.
  Samples out = Tone({Wave::Saw, f, 0, 0.75, {0.012, 0.1, 0.75, 0.18}, 0.5f, 5.5, 12});
  MixAt(out, Tone({Wave::Square, f, 0, 0.75, {0.012, 0.1, 0.6, 0.18}, 0.18f, 5.5, 12}), 0);
  LowPass(out, 2600);
  Normalize(out, 0.6f);
  return out;
}

Samples DrumHit(Drum drum) {
  Samples out;
  switch (drum) {
    case Drum::Kick:
      out = Tone({Wave::Sine, 150, 45, 0.45, {0.001, 0.4, 0, 0.04}, 1.0f});
      break;
    case Drum::Snare: {
      // Two layers: a short tone for the skin and decaying noise for the rattle.
      out = Tone({Wave::Triangle, 190, 160, 0.18, {0.001, 0.15, 0, 0.02}, 0.6f});
      Samples rattle = Noise(0.25, 0.7f, 7);
      LowPass(rattle, 6000);
      DecayBy(rattle, 0.05);
      MixAt(out, rattle, 0);
      break;
    }
    case Drum::HiHat: {
      Samples hiss = Noise(0.14, 1.0f, 11);
      // Subtracting a low-passed copy from the noise leaves its high part. The copy is needed
      // because LowPass changes its argument in place.
      Samples low = hiss;
      LowPass(low, 5000);
      for (size_t i = 0; i < hiss.size(); ++i) hiss[i] -= low[i];  // keep only the sizzle
      DecayBy(hiss, 0.03);
      out = hiss;
      break;
    }
    case Drum::HighTom:
      out = Tone({Wave::Sine, 240, 170, 0.4, {0.001, 0.35, 0, 0.04}, 1.0f});
      break;
    case Drum::LowTom:
      out = Tone({Wave::Sine, 140, 95, 0.5, {0.001, 0.45, 0, 0.05}, 1.0f});
      break;
    case Drum::Cymbal: {
      Samples crash = Noise(1.4, 1.0f, 13);
      Samples low = crash;
      LowPass(low, 3500);
      // Taking away 0.8 of the lows, not the whole, leaves the crash some body. Its half-life is
      // ten times the hi-hat's.
      for (size_t i = 0; i < crash.size(); ++i) crash[i] -= 0.8f * low[i];
      DecayBy(crash, 0.3);
      out = crash;
      break;
    }
  }
  // Runs for whichever drum was chosen: the short fades prevent clicks at the ends.
  FadeEdges(out, 0.002);
  Normalize(out, 0.75f);
  return out;
}

Samples InstrumentSwap() {
  Samples out;
  // A C major arpeggio. Notes start 45 milliseconds apart but last half a second, so they overlap
  // into a sweep of 0.68 seconds.
  const int kSweep[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) MixAt(out, Partial(Wave::Triangle, MidiToHz(kSweep[i]), 0.5, 0.4f, 0.12), i * 0.045);
  Normalize(out, 0.45f);
  return out;
}

}  // namespace content::sound
