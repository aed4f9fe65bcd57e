/*
 * Synthesises the fireworks' sounds and registers them as builder functions under the shared
 * addresses. Shaped noise from Puff serves both as the body of a burst or pop and, in very short
 * pieces, as the clicks of Crackle. Layers are mixed first, then normalized, and the edges are
 * faded last so the ends stay quiet at the final level. The variant number shifts pitch or filter
 * and picks the random seeds.
 */
#include "content/games/fireworks/sound/FireworksSounds.h"

#include <random>

#include "content/games/fireworks/FireworksTabs.h"

namespace content::games::fireworks {

using namespace content::sound;

namespace {

// Noise shaped by a fast attack and an exponential-like fall over `seconds`.
Samples Puff(double seconds, float volume, std::uint32_t seed, double cutoff) {
  Samples noise = Noise(seconds, volume, seed);
  LowPass(noise, cutoff);
  for (size_t i = 0; i < noise.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // Rises over the first 8 ms to avoid a hard click. The fall is squared below: halfway through,
    // only a quarter of the level is left.
    double rise = std::min(1.0, t / 0.008);
    double fall = 1.0 - t / seconds;
    noise[i] *= static_cast<float>(rise * fall * fall);
  }
  return noise;
}

// Tiny clicks scattered over `span` seconds from `start`, thinning out towards the end.
void Crackle(Samples& into, double start, double span, int count, std::uint32_t seed, float gain) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < count; ++i) {
    // The product of two random numbers leans towards 0, which crowds the clicks near the start.
    // The last term adds up to a fifth of the span, so a click can begin as late as 1.2 spans
    // after `start`.
    double at = start + span * unit(random) * unit(random) + span * 0.2 * unit(random);
    Samples click = Puff(0.012 + 0.02 * unit(random), 0.9f, seed + 17u * static_cast<unsigned>(i),
                         5000 + 4000 * unit(random));
    MixAt(into, click, at, gain * static_cast<float>(0.5 + 0.5 * unit(random)));
  }
}

}  // namespace

Samples FireworkBurst(int variant) {
  // Each variant raises the thump by 12 percent of the base: variant 3 starts at 149.6 Hz instead
  // of 110.
  const double pitch = 1.0 + 0.12 * variant;
  Samples out = Tone({Wave::Sine, 110 * pitch, 38 * pitch, 0.45, {0.004, 0.1, 0.4, 0.25}, 0.8f});
  MixAt(out, Puff(0.5, 0.7f, 40u + static_cast<unsigned>(variant), 1400), 0.0, 0.8f);
  Crackle(out, 0.12, 0.9, 38 + 6 * variant, 90u + static_cast<unsigned>(variant), 0.35f);
  LowPass(out, 7000);
  Normalize(out, 0.8f);
  FadeEdges(out, 0.004);
  return out;
}

Samples FountainSpray(int variant) {
  const double seconds = 1.4;
  Samples hiss = Noise(seconds, 0.5f, 300u + static_cast<unsigned>(variant));
  LowPass(hiss, 3200 + 600 * variant);
  for (size_t i = 0; i < hiss.size(); ++i) {
    // Here t is the fraction of the whole length, not seconds. The gain climbs until t is 0.2, or
    // 0.28 s, peaks at 0.64 and then falls to 0.
    double t = static_cast<double>(i) / kSampleRate / seconds;
    hiss[i] *= static_cast<float>(std::min(1.0, t * 5) * (1 - t) * (1 - t));
  }
  std::mt19937 random(500u + static_cast<unsigned>(variant));
  std::uniform_real_distribution<double> unit(0, 1);
  const double notes[] = {84, 88, 91, 96, 100};  // a bright major pentatonic
  for (int i = 0; i < 9; ++i) {
    double at = 0.08 + 1.0 * unit(random);
    // The remainder keeps the index within the five notes even if the random number rounds up to
    // 1. Each variant moves the bells up two semitones.
    double note = notes[static_cast<int>(unit(random) * 5) % 5] + 2 * variant;
    MixAt(hiss, Bell(MidiToHz(note), 0.35, 0.22f), at);
  }
  Normalize(hiss, 0.7f);
  FadeEdges(hiss, 0.01);
  return hiss;
}

Samples DrawingPop() {
  Samples out = Tone({Wave::Sine, 420, 160, 0.12, {0.002, 0.04, 0.3, 0.06}, 0.6f});
  MixAt(out, Puff(0.18, 0.6f, 777u, 2600), 0.0, 0.6f);
  Crackle(out, 0.06, 0.45, 18, 778u, 0.3f);
  Normalize(out, 0.6f);
  FadeEdges(out, 0.003);
  return out;
}

void RegisterFireworksSounds(bake::AssetRegistry& r) {
  const bake::Labels audio = {"Audios"};
  // The lambda copies v, so each address keeps the builder of its own variant.
  for (int v = 0; v < kFireworkSoundCount; ++v)
    r.RegisterSound(FireworkBurstAddress(v), audio, [v] { return FireworkBurst(v); });
  for (int v = 0; v < kFountainSoundCount; ++v)
    r.RegisterSound(FountainSoundAddress(v), audio, [v] { return FountainSpray(v); });
  r.RegisterSound(kDrawingFireworkSound, audio, DrawingPop);
}

}  // namespace content::games::fireworks
