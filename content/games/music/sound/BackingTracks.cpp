/*
 * Composes the backing loops in code. A track starts as silence of an exact number of beats, gets
 * its drum hits and note lists mixed in, and leaves through Finish, which sets the common
 * loudness. The tracks share a four-bar row of chord roots, so bass and chords move together.
 * Times are written in beats and turned into seconds by the tempo.
 */
#include "content/games/music/sound/BackingTracks.h"

#include <vector>

#include "content/games/music/sound/InstrumentNotes.h"
#include "content/sound/Music.h"

namespace content::sound {

namespace {

// Midi notes, one per bar; the tracks loop over exactly four bars.
constexpr double kRoots[4] = {48, 41, 43, 48};  // C F G C

// Beats to seconds: 16 beats at 100 per minute are 9.6 seconds. It gives both loop lengths and hit
// times, so the two agree.
double Beats(double beat, double bpm) { return beat * 60.0 / bpm; }

// The peak of 0.4 is lower than the 0.6 to 0.75 of the pitched notes and drums, which keeps the
// loop behind the playing.
Samples Finish(Samples loop) {
  Normalize(loop, 0.4f);
  return loop;
}

// One triad per bar, struck `onBeat` beats after the bar begins. In bar 1 the root is 41 + 12 =
// 53, so the notes are 65, 69 and 72.
std::vector<Note> Chords(int beatsPerBar, double onBeat, double length, float velocity) {
  std::vector<Note> notes;
  for (int bar = 0; bar < 4; ++bar) {
    double root = kRoots[bar] + 12;
    // Major triads in close position; the second bar's F is a major third over its root too.
    for (double step : {12.0, 16.0, 19.0}) notes.push_back({bar * beatsPerBar + onBeat, root + step, length, velocity});
  }
  return notes;
}

}  // namespace

Samples BeatTrack() {
  constexpr double kBpm = 100;
  Samples loop = Silence(Beats(16, kBpm));
  // Rendered once and mixed in many times.
  const Samples kick = DrumHit(Drum::Kick), snare = DrumHit(Drum::Snare), hat = DrumHit(Drum::HiHat);
  for (int beat = 0; beat < 16; ++beat) {
    // Kick on even beats and a softer snare on odd ones; the hi-hat falls halfway between beats.
    MixWrapped(loop, beat % 2 == 0 ? kick : snare, Beats(beat, kBpm), beat % 2 == 0 ? 0.8f : 0.5f);
    MixWrapped(loop, hat, Beats(beat + 0.5, kBpm), 0.3f);
  }
  // Four notes a bar, with the third raised a fifth: 48, 48, 55, 48 in the first bar.
  std::vector<Note> bass;
  for (int bar = 0; bar < 4; ++bar)
    for (int beat = 0; beat < 4; ++beat) bass.push_back({bar * 4.0 + beat, kRoots[bar] + (beat == 2 ? 7 : 0), 0.9, 0.8f});
  PlayNotes(loop, Instrument::Bass, bass, kBpm, 0.6f, true);
  return Finish(loop);
}

Samples WaltzTrack() {
  constexpr double kBpm = 132;
  Samples loop = Silence(Beats(12, kBpm));
  std::vector<Note> bass;
  for (int bar = 0; bar < 4; ++bar) bass.push_back({bar * 3.0, kRoots[bar], 1, 0.9f});
  PlayNotes(loop, Instrument::Bass, bass, kBpm, 0.6f, true);
  // The bass has beat 0 of the bar, so the chords answer on beats 1 and 2, the second a little
  // softer.
  PlayNotes(loop, Instrument::Marimba, Chords(3, 1, 0.8, 0.6f), kBpm, 0.35f, true);
  PlayNotes(loop, Instrument::Marimba, Chords(3, 2, 0.8, 0.5f), kBpm, 0.35f, true);
  return Finish(loop);
}

Samples DreamTrack() {
  constexpr double kBpm = 84;
  Samples loop = Silence(Beats(16, kBpm));
  // 3.6 of the bar's 4 beats, so a chord ends before the next one starts.
  PlayNotes(loop, Instrument::Pad, Chords(4, 0, 3.6, 0.7f), kBpm, 0.5f, true);
  std::vector<Note> ripple;
  for (int bar = 0; bar < 4; ++bar)
    for (int i = 0; i < 4; ++i) {
      // Offsets from the raised root, rising and then falling back: 72, 79, 84, 76 in the first
      // bar.
      const double steps[4] = {12, 19, 24, 16};
      ripple.push_back({bar * 4.0 + i, kRoots[bar] + 12 + steps[i], 1, 0.4f});
    }
  PlayNotes(loop, Instrument::MusicBox, ripple, kBpm, 0.3f, true);
  return Finish(loop);
}

Samples MarchTune() {
  constexpr double kBpm = 112;
  Samples loop = Silence(Beats(16, kBpm));
  // Beat, midi note and length in beats. A note starts where the one before ends, and the last
  // one, 14 + 2, fills the loop to beat 16. Keep that sum when changing the tune.
  const std::vector<Note> melody = {{0, 72, 1},  {1, 76, 1},  {2, 79, 1},   {3, 76, 1}, {4, 77, 1},
                                    {5, 81, 1},  {6, 77, 2},  {8, 79, 1},   {9, 74, 1}, {10, 71, 1},
                                    {11, 74, 1}, {12, 72, 1}, {13, 76, 1}, {14, 72, 2}};
  PlayNotes(loop, Instrument::Marimba, melody, kBpm, 0.55f, true);
  std::vector<Note> bass;
  // Bass on the first and third beats, 1.5 beats long, which leaves half a beat of air.
  for (int bar = 0; bar < 4; ++bar)
    for (int beat = 0; beat < 4; beat += 2) bass.push_back({bar * 4.0 + beat, kRoots[bar], 1.5, 0.8f});
  PlayNotes(loop, Instrument::Bass, bass, kBpm, 0.5f, true);
  return Finish(loop);
}

Samples SwayTune() {
  constexpr double kBpm = 96;
  Samples loop = Silence(Beats(16, kBpm));
  // The same layout as the march's melody, with dotted pairs: 1.5 + 0.5 beats fill two beats.
  const std::vector<Note> melody = {{0, 76, 1.5},  {1.5, 79, 0.5}, {2, 84, 2},  {4, 81, 1.5}, {5.5, 77, 0.5},
                                    {6, 81, 2},    {8, 79, 1.5},   {9.5, 74, 0.5}, {10, 71, 2}, {12, 72, 1},
                                    {13, 76, 1},   {14, 72, 2}};
  PlayNotes(loop, Instrument::MusicBox, melody, kBpm, 0.5f, true);
  PlayNotes(loop, Instrument::Pad, Chords(4, 0, 3.6, 0.6f), kBpm, 0.35f, true);
  return Finish(loop);
}

}  // namespace content::sound
