#include "content/games/phone/sound/PhoneMusic.h"

#include <vector>

#include "content/sound/Music.h"

namespace content::sound {

namespace {

// One loop of `bars` bars of 4 beats, with a chord root per bar under the melody.
Samples Loop(double bpm, int bars, const std::vector<double>& roots, Instrument lead,
             const std::vector<Note>& melody, Instrument backing) {
  Samples loop = Silence(bars * 4 * 60.0 / bpm);
  std::vector<Note> bass, chords;
  for (int bar = 0; bar < bars; ++bar) {
    double b = bar * 4.0, root = roots[bar % roots.size()];
    bass.push_back({b, root, 1, 0.9f});
    bass.push_back({b + 2, root + 7, 1, 0.7f});
    for (double step : {0.0, 4.0, 7.0}) chords.push_back({b + 1, root + 24 + step, 0.5, 0.35f});
    for (double step : {0.0, 4.0, 7.0}) chords.push_back({b + 3, root + 24 + step, 0.5, 0.3f});
  }
  PlayNotes(loop, Instrument::Bass, bass, bpm, 0.4f, true);
  PlayNotes(loop, backing, chords, bpm, 0.22f, true);
  PlayNotes(loop, lead, melody, bpm, 0.5f, true);
  Normalize(loop, 0.45f);
  return loop;
}

}  // namespace

Samples PhoneCallingTune() {
  // F C Dm Bb: a hop up to the top of each bar, like a phone that cannot wait to ring.
  const std::vector<Note> melody = {
      {0, 77, 0.5},   {0.5, 81, 0.5},  {1, 84, 1},     {2.5, 81, 0.5}, {3, 79, 1},      {4, 76, 0.5},
      {4.5, 79, 0.5}, {5, 84, 1},      {6.5, 79, 0.5}, {7, 76, 1},     {8, 74, 0.5},    {8.5, 77, 0.5},
      {9, 81, 1},     {10.5, 77, 0.5}, {11, 74, 1},    {12, 74, 0.5},  {12.5, 77, 0.5}, {13, 79, 1},
      {14, 77, 0.5},  {14.5, 76, 0.5}, {15, 72, 1}};
  return Loop(132, 4, {41, 36, 38, 34}, Instrument::Marimba, melody, Instrument::MusicBox);
}

Samples DinoChatTune() {
  // C Am F G, slow and swaying.
  const std::vector<Note> melody = {{0, 72, 1.5},  {1.5, 76, 0.5},  {2, 79, 2},  {4, 81, 1.5}, {5.5, 79, 0.5},
                                    {6, 76, 2},    {8, 77, 1},      {9, 76, 1},  {10, 74, 1},  {11, 72, 1},
                                    {12, 74, 1.5}, {13.5, 76, 0.5}, {14, 74, 1}, {15, 71, 1}};
  return Loop(108, 4, {36, 45, 41, 43}, Instrument::MusicBox, melody, Instrument::Marimba);
}

}  // namespace content::sound
