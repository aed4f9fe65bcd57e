// Properties of the synthesised sounds that the games rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/sound/Music.h"
#include "content/sound/PhoneTones.h"
#include "content/sound/Resample.h"
#include "engine/testing/TestWorld.h"

namespace contenttest {
namespace {

using content::sound::kSampleRate;
using content::sound::Samples;

// Strength of one frequency in a sound (Goertzel), normalised by length.
double Strength(const Samples& s, double hz, int rate = kSampleRate) {
  // `k` is the filter's one coefficient; `a` and `b` hold its last two outputs. A steady sine of
  // amplitude A at `hz` gives about A / 2, so a full-scale tone scores near 0.5 whatever its
  // length.
  double k = 2 * std::cos(2 * std::numbers::pi * hz / rate), a = 0, b = 0;
  for (float v : s) {
    double n = v + k * a - b;
    // The older output must move to `b` before `a` is overwritten, or the filter loses its memory
    // of two samples back.
    b = a;
    a = n;
  }
  // The root is the magnitude at `hz`, which grows with the number of samples; dividing by the
  // length lets sounds of different durations share thresholds. The sound must not be empty.
  return std::sqrt(a * a + b * b - k * a * b) / s.size();
}

TEST(PhoneTones, EachDigitSoundsItsRowAndColumnTones) {
  const double rows[] = {697, 770, 852, 941}, columns[] = {1209, 1336, 1477};
  struct Key {
    int digit, row, column;
  };
  // Each entry is a digit with its indices into `rows` and `columns`. Digit 5 is {5, 1, 1}, so 770
  // and 1336 Hz must be strong and the other five tones weak. Zero sits in the middle of the
  // fourth row.
  const Key keys[] = {{1, 0, 0}, {2, 0, 1}, {3, 0, 2}, {4, 1, 0}, {5, 1, 1},
                      {6, 1, 2}, {7, 2, 0}, {8, 2, 1}, {9, 2, 2}, {0, 3, 1}};
  for (const Key& key : keys) {
    SCOPED_TRACE("digit " + std::to_string(key.digit));
    Samples tone = content::sound::DialTone(key.digit);
    for (int r = 0; r < 4; ++r) {
      if (r == key.row)
        EXPECT_GT(Strength(tone, rows[r]), 0.05);
      else
        EXPECT_LT(Strength(tone, rows[r]), 0.01);
    }
    for (int c = 0; c < 3; ++c) {
      if (c == key.column)
        EXPECT_GT(Strength(tone, columns[c]), 0.05);
      else
        EXPECT_LT(Strength(tone, columns[c]), 0.01);
    }
  }
}

TEST(Music, TheMusicBedJoinsItsEndToItsStart) {
  Samples loop = content::sound::MusicBed();
  ASSERT_EQ(loop.size(), static_cast<std::size_t>(16 * kSampleRate));
  // Across the seam the wave moves no more than it does between neighbours inside.
  float biggestStep = 0;
  // The limit comes from the loop itself: the largest jump between neighbours is what the ear
  // already meets inside it, so a seam no larger than that does not stand out as a click.
  for (std::size_t i = 1; i < loop.size(); ++i)
    biggestStep = std::max(biggestStep, std::abs(loop[i] - loop[i - 1]));
  EXPECT_LE(std::abs(loop.front() - loop.back()), biggestStep);
  // Notes ringing over the end come back at the start instead of being cut off.
  EXPECT_GT(std::abs(loop.front()), 1e-4f);
}

// Mean absolute level of the samples in [from, to) seconds.
double Level(const Samples& s, double from, double to) {
  // Both times are cut down to whole sample indices. `to` must be later than `from` and within the
  // sound, as nothing here clamps the range.
  const auto a = static_cast<std::size_t>(from * kSampleRate), b = static_cast<std::size_t>(to * kSampleRate);
  double sum = 0;
  for (std::size_t i = a; i < b; ++i) sum += std::abs(s[i]);
  return sum / static_cast<double>(b - a);
}

TEST(Music, ABackedLoopLastsItsBarsAndPeaksWhereItsBackingSays) {
  using content::sound::Instrument;
  using content::sound::LoopBacking;
  struct Case {
    const char* name;
    double bpm;
    int bars;
    LoopBacking backing;
  };
  // At four beats a bar these last 4 * 4 * 60 / 96 = 10 seconds, 16 * 60 / 132 = about 7.27
  // seconds and 8 * 60 / 120 = 4 seconds. The second is not a whole number of samples, so it also
  // tests that the length is rounded down.
  const Case cases[] = {
      {"held chords", 96, 4, LoopBacking{}},
      {"off-beat chords", 132, 4, content::sound::OffBeatBacking(Instrument::Marimba, 0.45f)},
      {"two bars", 120, 2, LoopBacking{.peak = 0.3f}}};
  const std::vector<content::sound::Note> melody = {{0, 72, 1}, {2, 76, 1}, {4, 79, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Samples loop =
        content::sound::BackedLoop(c.bpm, c.bars, {36, 43}, Instrument::MusicBox, melody, c.backing);
    EXPECT_EQ(loop.size(), static_cast<std::size_t>(c.bars * 4 * 60.0 / c.bpm * kSampleRate));
    // The peak is taken over absolute values, so a trough counts as much as a crest, and it must
    // meet the backing's figure from both sides, not just stay below it.
    float peak = 0;
    for (float v : loop) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, c.backing.peak, 1e-4f);
  }
}

TEST(Music, ABackedLoopsChordsSoundOnlyWhereTheyAreStruckOnTheBarsRoot) {
  using content::sound::Instrument;
  // No bass and no melody: only the chords of C (two octaves above C2), struck on beat 3.
  const content::sound::LoopBacking chordsOnly{
      .hits = {{.beat = 2, .beats = 1, .velocity = 0.5f}}, .bassGain = 0, .melodyGain = 0};
  Samples loop = content::sound::BackedLoop(120, 1, {36}, Instrument::MusicBox, {}, chordsOnly);
  ASSERT_EQ(loop.size(), static_cast<std::size_t>(2 * kSampleRate));  // one bar of 4 half-second beats
  // Beats count from zero, so beat 2 starts at 1.0 seconds. The quiet stretch is measured only to
  // 0.95 to keep clear of the strike itself.
  EXPECT_LT(Level(loop, 0, 0.95), 1e-6);
  EXPECT_GT(Level(loop, 1.0, 2.0), 1e-2);
  // Only the second half is analysed, since the silent first half would halve each strength. The D
  // serves as a yardstick for what leaks in from neighbouring notes, so the check does not depend
  // on how loud the chord is.
  Samples struck(loop.begin() + kSampleRate, loop.end());
  const double d = content::sound::MidiToHz(62);  // D: not in the chord
  for (double note : {60.0, 64.0, 67.0})
    EXPECT_GT(Strength(struck, content::sound::MidiToHz(note)), 5 * Strength(struck, d));
}

TEST(Music, ABackedLoopWithoutRootsSaysSoAndStillPlaysItsMelody) {
  // The capture has to exist before the loop is made, as the warning is logged during that call.
  engine::testing::LogCapture log;
  Samples loop =
      content::sound::BackedLoop(120, 1, {}, content::sound::Instrument::MusicBox, {{0, 72, 1}}, {});
  EXPECT_TRUE(log.Contains("without chord roots"));
  ASSERT_EQ(loop.size(), static_cast<std::size_t>(2 * kSampleRate));
  EXPECT_GT(Strength(loop, content::sound::MidiToHz(72)), 1e-3);
}

TEST(Resample, KeepsPitchAndScalesLength) {
  // Half a second at 22050 Hz is 11025 samples, which must become 22050 at the bake rate. The unit
  // sine should score about 0.5 at 1000 Hz. Samples passed on unconverted would sound an octave
  // high, at 2000 Hz, and that is one of the two pitches ruled out.
  constexpr int kFrom = 22050;
  Samples tone(kFrom / 2);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<float>(std::sin(2 * std::numbers::pi * 1000.0 * i / kFrom));
  Samples up = content::sound::Resample(tone, kFrom, kSampleRate);
  EXPECT_EQ(up.size(), static_cast<std::size_t>(kSampleRate / 2));
  EXPECT_GT(Strength(up, 1000), 0.4);
  EXPECT_LT(Strength(up, 500), 0.01);
  EXPECT_LT(Strength(up, 2000), 0.01);
}

}  // namespace
}  // namespace contenttest
