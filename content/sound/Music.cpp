/*
 * Turns lists of notes into sample buffers: each note is synthesised on its own, placed at its
 * beat and summed into the tune. PlayNotes grows the buffer for one-off tunes but folds tails back
 * for loops, so a loop must be given its full length of silence first. The backed loop and the
 * music bed derive their bass and chords bar by bar, mix each part at its own gain and normalise
 * last, so the gains set the balance and the peak sets the final level.
 */
#include "content/sound/Music.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace content::sound {

Samples PlayNote(Instrument instrument, const Note& n, double bpm) {
  double beat = 60.0 / bpm;
  double length = n.beats * beat;
  double f = MidiToHz(n.midi);
  switch (instrument) {
    case Instrument::MusicBox:
      // A music box note rings for at least 0.8 s: half a beat at 150 bpm is 0.2 s, times 1.5 is
      // 0.3 s, so 0.8 s is used.
      return Bell(f, std::max(0.8, length * 1.5), 0.5f * n.velocity);
    case Instrument::Marimba: {
      // The note's written length plays no part here: sustain is 0, so the strike has died away
      // after 0.452 s at any tempo.
      Samples out = Tone({Wave::Sine, f, 0, 0.5, {0.002, 0.45, 0.0, 0.02}, 0.5f * n.velocity});
      MixAt(out, Tone({Wave::Sine, f * 3.9, 0, 0.08, {0.001, 0.07, 0.0, 0.005}, 0.15f * n.velocity}), 0);
      return out;
    }
    case Instrument::Pad: {
      // The extra 0.4 s makes room for the 0.45 s release: at 120 bpm a 4-beat chord starts fading
      // at 1.95 s and overlaps the next chord's slow attack.
      double held = length + 0.4;
      Samples out = Tone({Wave::Triangle, f, 0, held, {0.35, 0.2, 0.8, 0.45}, 0.3f * n.velocity, 4.5, 6});
      LowPass(out, 1400);
      return out;
    }
    case Instrument::Bass: {
      Adsr env{0.01, 0.2, 0.6, 0.12};
      Samples out = Tone({Wave::Sine, f, 0, length, env, 0.6f * n.velocity});
      MixAt(out, Tone({Wave::Triangle, f * 2, 0, length, env, 0.12f * n.velocity}), 0);
      return out;
    }
  }
  return {};
}

void PlayNotes(Samples& into, Instrument instrument, const std::vector<Note>& notes, double bpm, float gain,
               bool wrap) {
  for (const Note& n : notes) {
    Samples s = PlayNote(instrument, n, bpm);
    double at = n.beat * 60.0 / bpm;
    if (wrap)
      MixWrapped(into, s, at, gain);
    else
      MixAt(into, s, at, gain);
  }
}

Samples BackedLoop(double bpm, int bars, const std::vector<double>& roots, Instrument lead,
                   const std::vector<Note>& melody, const LoopBacking& backing) {
  Samples loop = Silence(bars * 4 * 60.0 / bpm);
  if (roots.empty()) engine::Log::Warning("A backed loop without chord roots plays its melody alone");
  std::vector<Note> bass, chords;
  // Testing for empty roots here keeps the modulo below from dividing by zero. With three roots,
  // bar 4 uses index 1.
  for (int bar = 0; !roots.empty() && bar < bars; ++bar) {
    const double b = bar * 4.0, root = roots[static_cast<size_t>(bar) % roots.size()];
    bass.push_back({b, root, backing.bassBeats, backing.rootVelocity});
    bass.push_back({b + 2, root + 7, backing.bassBeats, backing.fifthVelocity});
    // A root of 48 gives the chord 72, 76, 79.
    for (const ChordHit& hit : backing.hits)
      for (double step : {0.0, 4.0, 7.0})
        chords.push_back({b + hit.beat, root + 24 + step, hit.beats, hit.velocity});
  }
  PlayNotes(loop, Instrument::Bass, bass, bpm, backing.bassGain, true);
  PlayNotes(loop, backing.chords, chords, bpm, backing.chordGain, true);
  PlayNotes(loop, lead, melody, bpm, backing.melodyGain, true);
  Normalize(loop, backing.peak);
  return loop;
}

LoopBacking OffBeatBacking(Instrument chords, float peak) {
  // Beats count from 0, so each one-beat bass note ends just as a chord strikes. melodyGain keeps
  // its default of 0.5.
  return {.bassBeats = 1,
          .rootVelocity = 0.9f,
          .fifthVelocity = 0.7f,
          .chords = chords,
          .hits = {{.beat = 1, .beats = 0.5, .velocity = 0.35f}, {.beat = 3, .beats = 0.5, .velocity = 0.3f}},
          .bassGain = 0.4f,
          .chordGain = 0.22f,
          .peak = peak};
}

Samples HappyMelody(int variant) {
  // Variant 0 climbs to a bright top note (a little "ta-da"); 1 skips up and back home.
  static const std::vector<Note> kTunes[] = {
      {{0, 72, 0.5f}, {0.5, 76, 0.5f}, {1, 79, 0.5f}, {1.5, 84, 1.5f}, {1.5, 76, 1.5f, 0.5f}},
      {{0, 79, 0.5f}, {0.5, 81, 0.5f}, {1, 84, 0.5f}, {1.5, 81, 0.5f}, {2, 79, 0.5f}, {2.5, 84, 1.5f}}};
  // Non-negative variants alternate between the two tunes, so 2 plays the first again.
  const auto& tune = kTunes[variant % 2];
  Samples out;
  PlayNotes(out, Instrument::MusicBox, tune, 150, 1.0f, false);
  PlayNotes(out, Instrument::Bass, {{0, 48, 2}, {2, 55, 1.5}}, 150, 0.5f, false);
  FadeEdges(out, 0.01);
  Normalize(out, 0.6f);
  return out;
}

Samples MusicBed() {
  constexpr double kBpm = 120;
  // 8 bars of 4 beats at 0.5 s each. Change this together with kBpm or the bar count, or the parts
  // wrap at the wrong place.
  Samples loop = Silence(16.0);
  // One chord a bar: C G Am F C G F G, so the last bar leads back to the first.
  const double roots[8] = {48, 43, 45, 41, 48, 43, 41, 43};
  // The chords are written as inversions within 59 to 69, so no voice moves more than three
  // semitones from one bar to the next.
  const double chords[8][3] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                               {60, 64, 67}, {59, 62, 67}, {60, 65, 69}, {59, 62, 67}};
  std::vector<Note> pad, bass, arp;
  for (int bar = 0; bar < 8; ++bar) {
    double b = bar * 4.0;
    for (double m : chords[bar]) pad.push_back({b, m, 4, 0.5f});
    bass.push_back({b, roots[bar], 1.5, 0.9f});
    bass.push_back({b + 2, roots[bar] + 7, 1.5, 0.7f});
    // A quiet broken chord on the off-beats gives the bed a gentle sway.
    for (int k = 0; k < 4; ++k) arp.push_back({b + k + 0.5, chords[bar][k % 3] + 12, 0.5, 0.35f});
  }
  const std::vector<Note> melody = {
      {0, 76, 1},    {1, 79, 1},      {2, 81, 0.5},    {2.5, 79, 0.5}, {3, 76, 1},    {4, 74, 1},
      {5, 79, 1},    {6, 76, 1},      {7, 74, 1},      {8, 72, 1},     {9, 76, 1},    {10, 81, 1},
      {11, 79, 1},   {12, 81, 1.5},   {13.5, 79, 0.5}, {14, 76, 1},    {15, 72, 1},   {16, 76, 1},
      {17, 79, 1},   {18, 84, 1},     {19, 79, 1},     {20, 86, 1},    {21, 83, 0.5}, {21.5, 81, 0.5},
      {22, 79, 2},   {24, 81, 1},     {25, 84, 1},     {26, 81, 1},    {27, 77, 1},   {28, 79, 1},
      {29, 76, 0.5}, {29.5, 74, 0.5}, {30, 74, 2}};
  PlayNotes(loop, Instrument::Pad, pad, kBpm, 0.35f, true);
  PlayNotes(loop, Instrument::Bass, bass, kBpm, 0.45f, true);
  PlayNotes(loop, Instrument::Marimba, arp, kBpm, 0.25f, true);
  // The last note starts at 15 s and rings for 1.5 s, so its final half second sounds over the
  // start of the loop.
  PlayNotes(loop, Instrument::MusicBox, melody, kBpm, 0.55f, true);
  Normalize(loop, 0.55f);
  return loop;
}

}  // namespace content::sound
