/*
 * Synthesizes the glow games' sounds as sample buffers. The one-shots layer bells and noise, then
 * fade their edges to avoid clicks, while the two loops must run from end to start without a seam.
 * Normalize comes last in each, because mixing layers changes the peak.
 */
#include "content/games/glow/sound/GlowSounds.h"

#include <cmath>
#include <vector>

#include "content/sound/Music.h"
#include "engine/core/Random.h"

namespace content::sound {

Samples GlowTap() {
  Samples out = Bell(MidiToHz(93), 0.45, 0.5f);  // A6
  MixAt(out, Bell(MidiToHz(100), 0.3, 0.2f), 0.015);
  FadeEdges(out, 0.002);
  Normalize(out, 0.5f);
  return out;
}

Samples GlowDelete() {
  Samples out = Silence(0.9);
  const double notes[] = {100, 96, 93, 91, 88, 84, 81};  // a falling pentatonic run
  // The last bell starts at 6 * 0.06 = 0.36 s and lasts 0.5 s, so it ends at 0.86 s, inside the
  // 0.9 s buffer.
  for (int i = 0; i < 7; ++i) MixAt(out, Bell(MidiToHz(notes[i]), 0.5, 0.45f - 0.03f * i), i * 0.06);
  Samples whoosh = Noise(0.6, 0.2f, 41);
  LowPass(whoosh, 1800);
  for (std::size_t i = 0; i < whoosh.size(); ++i) {
    double t = static_cast<double>(i) / static_cast<double>(whoosh.size());
    // Half a sine over the noise: silent at both ends, loudest at 0.3 s.
    whoosh[i] *= static_cast<float>(std::sin(t * 3.14159265358979));
  }
  MixAt(out, whoosh, 0);
  FadeEdges(out, 0.003);
  Normalize(out, 0.5f);
  return out;
}

Samples GlowTrailHum() {
  constexpr double kLoop = 2.0;
  Samples loop = Silence(kLoop);
  // A held major chord, each voice breathing slowly; whole cycles in the loop so it joins.
  const double chord[] = {72, 76, 79, 84};
  for (int v = 0; v < 4; ++v) {
    // Rounds each pitch to a whole number of cycles per loop, here steps of 0.5 Hz: about 523.25
    // Hz becomes 523.5 Hz, 1047 cycles in 2 s.
    double hz = std::round(MidiToHz(chord[v]) * kLoop) / kLoop;
    for (std::size_t i = 0; i < loop.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      // Swings between 0.5 and 1 once per loop, each voice a quarter turn after the one before, so
      // they do not swell together.
      double breath = 0.75 + 0.25 * std::sin(2 * 3.14159265358979 * (t / kLoop + v * 0.25));
      loop[i] += static_cast<float>(0.12 * breath * std::sin(2 * 3.14159265358979 * hz * t));
    }
  }
  engine::Random random(5);
  const double twinkles[] = {96, 98, 100, 103, 105, 108};
  for (int i = 0; i < 10; ++i)
    MixWrapped(loop, Bell(MidiToHz(twinkles[random.Range(0, 6)]), 0.35, 0.12f), random.Range(0.0f, 2.0f));
  Normalize(loop, 0.35f);
  return loop;
}

Samples GlowNightTune() {
  constexpr double kBpm = 84;
  constexpr int kBars = 8;
  // 32 beats at 84 a minute, about 22.9 s; the last melody note starts on beat 28 and ends exactly
  // on beat 32.
  Samples loop = Silence(kBars * 4 * 60.0 / kBpm);
  const double roots[kBars] = {48, 45, 41, 43, 48, 45, 41, 43};  // C Am F G, twice
  std::vector<Note> pad;
  for (int bar = 0; bar < kBars; ++bar)
    for (double step : {0.0, 7.0, 16.0}) pad.push_back({bar * 4.0, roots[bar] + 12 + step, 4, 0.5f});
  const std::vector<Note> melody = {
      {0, 79, 1},  {1, 84, 1},  {2, 83, 2},   {4, 81, 1},  {5, 76, 1},  {6, 79, 2},
      {8, 77, 1},  {9, 81, 1},  {10, 84, 2},  {12, 83, 1}, {13, 79, 1}, {14, 74, 2},
      {16, 76, 1}, {17, 79, 1}, {18, 84, 2},  {20, 88, 1}, {21, 84, 1}, {22, 81, 2},
      {24, 77, 1}, {25, 81, 1}, {26, 79, 1.5}, {27.5, 77, 0.5}, {28, 76, 4}};
  PlayNotes(loop, Instrument::Pad, pad, kBpm, 0.3f, true);
  PlayNotes(loop, Instrument::MusicBox, melody, kBpm, 0.5f, true);
  Normalize(loop, 0.4f);
  return loop;
}

}  // namespace content::sound
