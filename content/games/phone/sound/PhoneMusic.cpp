#include "content/games/phone/sound/PhoneMusic.h"

#include <vector>

#include "content/sound/Music.h"

namespace content::sound {

namespace {
constexpr float kPeak = 0.45f;  // under the animals' voices and the chat's pops
}  // namespace

Samples PhoneCallingTune() {
  // F C Dm Bb: a hop up to the top of each bar, like a phone that cannot wait to ring.
  const std::vector<Note> melody = {
      {0, 77, 0.5},   {0.5, 81, 0.5},  {1, 84, 1},     {2.5, 81, 0.5}, {3, 79, 1},      {4, 76, 0.5},
      {4.5, 79, 0.5}, {5, 84, 1},      {6.5, 79, 0.5}, {7, 76, 1},     {8, 74, 0.5},    {8.5, 77, 0.5},
      {9, 81, 1},     {10.5, 77, 0.5}, {11, 74, 1},    {12, 74, 0.5},  {12.5, 77, 0.5}, {13, 79, 1},
      {14, 77, 0.5},  {14.5, 76, 0.5}, {15, 72, 1}};
  return BackedLoop(132, 4, {41, 36, 38, 34}, Instrument::Marimba, melody,
                    OffBeatBacking(Instrument::MusicBox, kPeak));
}

Samples DinoChatTune() {
  // C Am F G, slow and swaying.
  const std::vector<Note> melody = {{0, 72, 1.5},  {1.5, 76, 0.5},  {2, 79, 2},  {4, 81, 1.5}, {5.5, 79, 0.5},
                                    {6, 76, 2},    {8, 77, 1},      {9, 76, 1},  {10, 74, 1},  {11, 72, 1},
                                    {12, 74, 1.5}, {13.5, 76, 0.5}, {14, 74, 1}, {15, 71, 1}};
  return BackedLoop(108, 4, {36, 45, 41, 43}, Instrument::MusicBox, melody,
                    OffBeatBacking(Instrument::Marimba, kPeak));
}

}  // namespace content::sound
