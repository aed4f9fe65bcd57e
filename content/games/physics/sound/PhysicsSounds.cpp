/*
 * Synthesises the physics toys' sounds as sample buffers. Most functions build a main tone, soften
 * it with a low-pass filter or lay noise, bells and further tones over it with MixAt, and pass the
 * result through Finish. SwarmTune instead lays note lists for three instruments over a silent
 * buffer of fixed length and sets its level itself, because it has to loop.
 */
#include "content/games/physics/sound/PhysicsSounds.h"

#include <vector>

#include "content/sound/Music.h"
#include "engine/core/Random.h"

namespace content::sound {

namespace {
// Takes the samples by value and works on its own copy. Short fades keep the ends from clicking;
// normalising comes last so that the finished sound has the requested peak even if a fade lowered
// the loudest sample.
Samples Finish(Samples s, float peak) {
  FadeEdges(s, 0.002);
  Normalize(s, peak);
  return s;
}
}  // namespace

Samples BallDrop() {
  Samples out = Tone({Wave::Sine, 220, 110, 0.22, {0.001, 0.12, 0.2, 0.08}, 0.8f});
  MixAt(out, Tone({Wave::Triangle, 440, 300, 0.08, {0.001, 0.05, 0.1, 0.02}, 0.25f}), 0);
  Samples thud = Noise(0.02, 0.3f, 5);
  LowPass(thud, 900);
  MixAt(out, thud, 0);
  return Finish(out, 0.6f);
}

Samples BallPick() {
  Samples out = Tone({Wave::Triangle, 420, 880, 0.14, {0.005, 0.04, 0.7, 0.05}, 0.5f, 18, 40});
  LowPass(out, 3500);
  return Finish(out, 0.5f);
}

Samples BallRelease() {
  Samples out = Tone({Wave::Sine, 1200, 380, 0.4, {0.01, 0.1, 0.8, 0.12}, 0.5f});
  Samples air = Noise(0.4, 0.12f, 9);
  LowPass(air, 1500);
  MixAt(out, air, 0);
  return Finish(out, 0.5f);
}

Samples SwarmBuzz() {
  Samples out = Tone({Wave::Saw, 190, 230, 0.35, {0.03, 0.1, 0.7, 0.12}, 0.4f, 30, 60});
  LowPass(out, 1200);
  return Finish(out, 0.45f);
}

Samples SwarmBlub() {
  Samples out = Tone({Wave::Sine, 350, 900, 0.08, {0.002, 0.05, 0.2, 0.02}, 0.7f});
  // The first bubble lasts 0.08 s and the second starts at 0.11, so a 30 ms gap keeps them apart.
  MixAt(out, Tone({Wave::Sine, 500, 1300, 0.07, {0.002, 0.05, 0.2, 0.02}, 0.6f}), 0.11);
  return Finish(out, 0.55f);
}

Samples SwarmFlutter() {
  Samples out;
  const double notes[] = {91, 96, 93, 98};
  // The bells start 50 ms apart but last 0.5 s, so they ring into each other. out begins empty and
  // depends on MixAt to make it longer.
  for (int i = 0; i < 4; ++i) MixAt(out, Bell(MidiToHz(notes[i]), 0.5, 0.35f), i * 0.05);
  return Finish(out, 0.45f);
}

Samples SwarmTune() {
  // G D Em C on marimba, light and bouncing like something buzzing about.
  const double bpm = 120;
  // Four bars of four beats at 120 bpm come to 16 * 0.5 = 8 seconds.
  Samples loop = Silence(4 * 4 * 60.0 / bpm);
  const double roots[] = {43, 38, 40, 36};
  std::vector<Note> bass, chords;
  for (int bar = 0; bar < 4; ++bar) {
    double b = bar * 4.0;
    bass.push_back({b, roots[bar], 1.5, 0.8f});
    bass.push_back({b + 2, roots[bar] + 7, 1.5, 0.6f});
    // Chords fall on beats 1 and 3, between the bass notes on 0 and 2.
    for (double beat : {1.0, 3.0})
      for (double step : {0.0, 4.0, 7.0}) chords.push_back({b + beat, roots[bar] + 24 + step, 0.5, 0.3f});
  }
  const std::vector<Note> melody = {{0, 79, 0.5},  {0.5, 83, 0.5},  {1, 86, 1}, {3, 83, 1},
                                    {4, 81, 0.5},  {4.5, 78, 0.5},  {5, 74, 1}, {7, 78, 1},
                                    {8, 79, 0.5},  {8.5, 83, 0.5},  {9, 88, 1}, {11, 86, 1},
                                    {12, 84, 0.5}, {12.5, 81, 0.5}, {13, 79, 2}};
  PlayNotes(loop, Instrument::Bass, bass, bpm, 0.35f, true);
  PlayNotes(loop, Instrument::MusicBox, chords, bpm, 0.2f, true);
  PlayNotes(loop, Instrument::Marimba, melody, bpm, 0.45f, true);
  // Finish is not used here, since fading the edges would make a dip at each repeat.
  Normalize(loop, 0.4f);
  return loop;
}

Samples BirdChirp(int variant) {
  // Each tweet is a few quick glides; the variants differ in pitch and rhythm.
  struct Glide {
    // Start time in seconds, start and end pitch in Hz, and length in seconds.
    double at, from, to, seconds;
  };
  static const std::vector<std::vector<Glide>> kTweets = {
      {{0, 2600, 3800, 0.07}, {0.09, 2600, 3800, 0.07}},
      {{0, 3400, 2200, 0.12}, {0.14, 3000, 4200, 0.06}},
      {{0, 2000, 3200, 0.05}, {0.06, 2200, 3400, 0.05}, {0.12, 2400, 3600, 0.05}},
      {{0, 1800, 3000, 0.18}},
  };
  // The remainder keeps the index in range: variant 5 plays tweet 1.
  const auto& tweet = kTweets[static_cast<size_t>(variant) % kTweets.size()];
  Samples out;
  for (const Glide& g : tweet)
    MixAt(out, Tone({Wave::Sine, g.from, g.to, g.seconds, {0.005, 0.02, 0.8, 0.02}, 0.5f, 25, 30}), g.at);
  Samples flap = Noise(0.12, 0.1f, 31 + static_cast<std::uint32_t>(variant));
  LowPass(flap, 700);
  MixAt(out, flap, 0);
  return Finish(out, 0.45f);
}

Samples BirdBonk(int variant) {
  // Variant 0 gets the higher bonk, falling from 660 to 330 Hz; other values share the lower one.
  double base = variant == 0 ? 330 : 262;
  Samples out = Tone({Wave::Sine, base * 2, base, 0.25, {0.001, 0.1, 0.3, 0.1}, 0.7f, 8, 50});
  MixAt(out, Bell(base * 3, 0.3, 0.15f), 0);
  return Finish(out, 0.5f);
}

Samples RocketBurst() {
  Samples out = Tone({Wave::Sine, 400, 1400, 0.25, {0.05, 0.1, 0.6, 0.05}, 0.25f});
  Samples whoosh = Noise(0.25, 0.15f, 41);
  LowPass(whoosh, 2500);
  MixAt(out, whoosh, 0);
  Samples bang = Noise(0.5, 0.7f, 43);
  LowPass(bang, 1200);
  // Fades the bang smoothly: half strength at sample 2500, a third at 5000.
  for (size_t i = 0; i < bang.size(); ++i) bang[i] *= static_cast<float>(1.0 / (1.0 + i / 2500.0));
  // Starts 30 ms before the whoosh ends, so no silence falls between them.
  MixAt(out, bang, 0.22);
  MixAt(out, Tone({Wave::Sine, 120, 50, 0.3, {0.001, 0.15, 0.2, 0.1}, 0.6f}), 0.22);
  // A fixed seed puts the crackles at the same moments, between 0.35 and 0.85 s, on each run.
  engine::Random random(47);
  for (int i = 0; i < 14; ++i) {
    Samples crackle = Noise(0.008, 0.35f, 50 + static_cast<std::uint32_t>(i));
    MixAt(out, crackle, 0.35 + random.Range(0.0f, 0.5f));
  }
  return Finish(out, 0.6f);
}

}  // namespace content::sound
