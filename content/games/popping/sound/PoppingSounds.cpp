/*
 * Synthesizes the popping games' tunes, effects and spoken words and registers a generator for
 * each. The tunes hand a melody and bass notes to BackedLoop. The effects mix short tones and
 * filtered noise into one buffer, then fade its edges and normalize it last, so the final level
 * does not depend on how many layers were added.
 */
#include "content/games/popping/sound/PoppingSounds.h"

#include <cmath>
#include <vector>

#include "content/bake/AssetRegistry.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/sound/Music.h"
#include "content/sound/SpokenLine.h"

namespace content::sound::popping {

namespace {

constexpr double kPiForSweep = 3.14159265358979323846;
// Shared by the backing of all three tunes, so a change here affects them together.
constexpr float kTunePeak = 0.42f;

}  // namespace

// Notes are start beat, MIDI number and length in beats. Each starts where the last one ends, and
// the final note closes beat 16, which is four bars of four. The bass numbers 43, 40, 36 and 38
// are G, E, C and D.
Samples UnderSeaTune() {
  // G Em C D, floating: long notes that drift up and down like bubbles.
  const std::vector<Note> melody = {{0, 79, 1.5},  {1.5, 83, 0.5}, {2, 86, 2},    {4, 83, 1},   {5, 79, 1},
                                    {6, 76, 2},    {8, 76, 1},     {9, 79, 1},    {10, 84, 2},  {12, 86, 1.5},
                                    {13.5, 84, 0.5}, {14, 81, 1},  {15, 78, 1}};
  return BackedLoop(100, 4, {43, 40, 36, 38}, Instrument::MusicBox, melody,
                    OffBeatBacking(Instrument::Pad, kTunePeak));
}

// The melody rests for a beat at 3, 7 and 11, before each chord change. Bass 36, 43, 45 and 41 are
// C, G, A and F.
Samples BalloonTune() {
  // C G Am F, bouncy like a balloon on a string.
  const std::vector<Note> melody = {{0, 72, 0.5},    {0.5, 76, 0.5}, {1, 79, 0.5},   {1.5, 84, 1.5}, {4, 83, 0.5},
                                    {4.5, 79, 0.5},  {5, 74, 1},     {6, 79, 1},     {8, 76, 0.5},   {8.5, 79, 0.5},
                                    {9, 81, 1},      {10, 84, 1},    {12, 81, 0.5},  {12.5, 77, 0.5}, {13, 72, 1},
                                    {14, 74, 0.5},   {14.5, 76, 0.5}, {15, 79, 1}};
  return BackedLoop(126, 4, {36, 43, 45, 41}, Instrument::Marimba, melody,
                    OffBeatBacking(Instrument::MusicBox, kTunePeak));
}

// Fills the same 16 beats as the other tunes, so edits must keep the last note ending there. Bass
// 41, 38, 34 and 36 are F, D, B flat and C.
Samples PopItTune() {
  // F Dm Bb C, a cheerful tick-tock for pressing along.
  const std::vector<Note> melody = {{0, 77, 0.5},   {0.5, 77, 0.5}, {1, 81, 1},    {2, 84, 1},    {4, 81, 0.5},
                                    {4.5, 81, 0.5}, {5, 77, 1},     {6, 74, 1},    {8, 74, 0.5},  {8.5, 77, 0.5},
                                    {9, 82, 1},     {10, 81, 1},    {12, 79, 0.5}, {12.5, 76, 0.5}, {13, 72, 1},
                                    {14, 76, 1},    {15, 79, 1}};
  return BackedLoop(116, 4, {41, 38, 34, 36}, Instrument::Marimba, melody,
                    OffBeatBacking(Instrument::Pad, kTunePeak));
}

Samples JellyPop(int variant) {
  // Variant 0 sweeps from 260 to 832 Hz and variant 2 from 440 to 1408 Hz. The blips use the same
  // base, so the whole pop shifts together.
  const double base = 260 + variant * 90;
  Samples out = Tone({Wave::Sine, base, base * 3.2, 0.09, {0.001, 0.08, 0.0, 0.01}, 0.8f});
  // A little gurgle after the pop: two quick rising blips.
  MixAt(out, Tone({Wave::Sine, base * 1.5, base * 2.6, 0.05, {0.002, 0.04, 0.0, 0.01}, 0.4f}), 0.07);
  MixAt(out, Tone({Wave::Sine, base * 1.9, base * 3.1, 0.04, {0.002, 0.03, 0.0, 0.01}, 0.3f}), 0.12);
  Samples burst = Noise(0.012, 0.25f, 31 + static_cast<std::uint32_t>(variant));
  // Filtered before it is mixed in, so only the noise loses its highs and the tones stay bright.
  LowPass(burst, 2500);
  MixAt(out, burst, 0);
  FadeEdges(out, 0.001);
  Normalize(out, 0.7f);
  return out;
}

Samples StarfishTwinkle() {
  Samples out;
  const double notes[] = {88, 91, 95, 100, 103};  // E6 G6 B6 E7 G7
  // Starts from an empty buffer, which grows as bells are mixed in. They begin 0.06 seconds apart
  // and overlap, the fifth at 0.24.
  for (int i = 0; i < 5; ++i) MixAt(out, Bell(MidiToHz(notes[i]), 0.8, 0.45f), i * 0.06);
  FadeEdges(out, 0.002);
  Normalize(out, 0.5f);
  return out;
}

Samples BalloonBang() {
  Samples out = Noise(0.09, 0.9f, 57);
  LowPass(out, 1800);
  // Decays with a time constant of 18 ms: about 37 percent is left after 18 ms and under 1 percent
  // at the end of the 90 ms burst. The thump is mixed in afterwards and keeps its own envelope.
  for (size_t i = 0; i < out.size(); ++i) out[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / (kSampleRate * 0.018)));
  MixAt(out, Tone({Wave::Sine, 140, 60, 0.12, {0.001, 0.1, 0.0, 0.02}, 0.7f}), 0);
  FadeEdges(out, 0.001);
  Normalize(out, 0.65f);
  return out;
}

Samples BubblePop() {
  Samples out = Tone({Wave::Sine, 500, 1600, 0.05, {0.001, 0.045, 0.0, 0.005}, 0.8f});
  // Starts at 0.03 while the first 0.05 second sweep still sounds, so the two run into each other.
  MixAt(out, Tone({Wave::Sine, 900, 2400, 0.035, {0.001, 0.03, 0.0, 0.005}, 0.35f}), 0.03);
  FadeEdges(out, 0.001);
  Normalize(out, 0.6f);
  return out;
}

Samples PopItPress() {
  // The pitch falls here, while the jelly and bubble pops rise.
  Samples out = Tone({Wave::Sine, 420, 180, 0.06, {0.001, 0.05, 0.0, 0.008}, 0.9f});
  Samples click = Noise(0.006, 0.4f, 91);
  LowPass(click, 4000);
  MixAt(out, click, 0);
  FadeEdges(out, 0.001);
  Normalize(out, 0.7f);
  return out;
}

Samples PopItFlip() {
  Samples out = Noise(0.45, 0.6f, 12);
  LowPass(out, 1400);
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    // The gain is 0 at the start, 1 halfway and close to 0 at the end. With an empty buffer the
    // loop does not run, so n is never a zero divisor.
    out[i] *= static_cast<float>(std::sin(kPiForSweep * t));  // swells and fades
  }
  // Added after the swell, so it is not shaped by it. It ends at 0.42 seconds, inside the 0.45 of
  // noise.
  MixAt(out, Tone({Wave::Sine, 300, 900, 0.4, {0.05, 0.1, 0.5, 0.2}, 0.25f}), 0.02);
  FadeEdges(out, 0.005);
  Normalize(out, 0.5f);
  return out;
}

// Each content of each sub-game also gets a spoken line. Only the text differs between them, so
// the words share one voice.
void RegisterPoppingSounds(content::bake::AssetRegistry& r) {
  namespace list = content::games::popping;
  const content::bake::Labels audio = {"Audios"};
  r.RegisterSound("JellyPopping Music.wav", audio, UnderSeaTune);
  r.RegisterSound("Balloons Music.wav", audio, BalloonTune);
  r.RegisterSound("PopIt Music.wav", audio, PopItTune);
  for (int i = 0; i < list::kJellyPopSounds; ++i)
    r.RegisterSound(list::JellyPopSoundAddress(i), audio, [i] { return JellyPop(i); });
  r.RegisterSound("StarfishTwinkle.wav", audio, StarfishTwinkle);
  r.RegisterSound("BalloonPop.wav", audio, BalloonBang);
  r.RegisterSound("BubblePop.wav", audio, BubblePop);
  r.RegisterSound("PopItPress.wav", audio, PopItPress);
  r.RegisterSound("PopItFlip.wav", audio, PopItFlip);
  for (const list::PopSubGame& g : list::PopSubGames())
    for (const list::PopContent& c : g.contents) {
      SpokenLine line;
      // Speaks the content's word, whereas the number pictures show its name.
      line.text = c.word;
      line.espeak.voice = "en-us+f3";
      line.espeak.pitch = 70;
      line.espeak.speed = 130;
      line.cartoon.pitchHz = 300;
      // Captures the finished line by value, because the local one ends with this pass of the
      // loop.
      r.RegisterSound(list::PopContentVoiceAddress(c), audio, [line] { return Speak(line); });
    }
}

}  // namespace content::sound::popping
