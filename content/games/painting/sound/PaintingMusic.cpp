#include "content/games/painting/sound/PaintingMusic.h"

#include <vector>

#include "content/sound/Music.h"

namespace content::sound {

namespace {

// Bass on 1 and 3 under soft chords held the whole bar.
const LoopBacking kHeldChords{};

}  // namespace

Samples PaintingTune() {
  // G Em C D, unhurried, so a child can take their time.
  const std::vector<Note> melody = {{0, 79, 1.5},  {1.5, 83, 0.5}, {2, 86, 2},    {4, 84, 1},    {5, 83, 1},
                                    {6, 79, 2},    {8, 76, 1.5},   {9.5, 79, 0.5}, {10, 84, 2},  {12, 81, 1},
                                    {13, 83, 1},   {14, 78, 2}};
  return BackedLoop(96, 4, {43, 40, 36, 38}, Instrument::MusicBox, melody, kHeldChords);
}

Samples TapColoringTune() {
  // C F G C, skipping along in quavers.
  const std::vector<Note> melody = {
      {0, 72, 0.5},  {0.5, 76, 0.5},  {1, 79, 0.5},  {1.5, 76, 0.5},  {2, 84, 1},    {3, 79, 1},
      {4, 77, 0.5},  {4.5, 81, 0.5},  {5, 84, 0.5},  {5.5, 81, 0.5},  {6, 77, 2},    {8, 79, 0.5},
      {8.5, 83, 0.5}, {9, 86, 0.5},   {9.5, 83, 0.5}, {10, 79, 2},    {12, 84, 0.5}, {12.5, 79, 0.5},
      {13, 76, 0.5}, {13.5, 79, 0.5}, {14, 72, 2}};
  return BackedLoop(120, 4, {36, 41, 43, 36}, Instrument::Marimba, melody, kHeldChords);
}

Samples PageSwish() {
  Samples out = Noise(0.35, 0.5f, 31);
  LowPass(out, 2200);
  Samples rise = Tone({Wave::Sine, 300, 700, 0.3, {0.08, 0.1, 0.5, 0.12}, 0.25f});
  MixAt(out, rise, 0.02);
  FadeEdges(out, 0.08);
  Normalize(out, 0.45f);
  return out;
}

Samples PaintSplash() {
  Samples out = Tone({Wave::Sine, 520, 180, 0.12, {0.002, 0.08, 0.1, 0.03}, 0.7f});
  Samples wet = Noise(0.04, 0.25f, 47);
  LowPass(wet, 1500);
  MixAt(out, wet, 0);
  MixAt(out, Bell(1320, 0.25, 0.2f), 0.03);
  FadeEdges(out, 0.002);
  Normalize(out, 0.6f);
  return out;
}

}  // namespace content::sound
