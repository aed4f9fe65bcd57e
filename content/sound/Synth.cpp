/*
 * Generates sounds sample by sample and offers in-place edits to combine and shape them. Tone runs
 * an oscillator phase through WaveAt and multiplies it by EnvelopeAt, while Bell sums decaying
 * sines directly. Mixing only adds, with no clipping, so callers normalise once everything is in.
 * The rate passed to each step must match the one the samples were made at, or times and cutoffs
 * shift.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace content::sound {
namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
}

float WaveAt(Wave wave, double phase) {
  // Keeps the fraction in 0 to 1 for negative phases too: -0.25 becomes 0.75.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square:
      return p < 0.5 ? 0.8f : -0.8f;  // squares sound louder; keep them level with the rest
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Saw:
      return static_cast<float>(2 * p - 1);
  }
  return 0.0f;
}

// Release multiplies whatever level has been reached, so a tone too short to finish its attack or
// decay still fades out. With the default envelope, t = 0.05 in a long tone gives 1 - 0.3 * 0.04 /
// 0.08 = 0.85.
double EnvelopeAt(const Adsr& e, double t, double length) {
  if (t < 0 || t >= length) return 0.0;
  double level;
  if (e.attack > 0 && t < e.attack)
    level = t / e.attack;
  else if (e.decay > 0 && t < e.attack + e.decay)
    level = 1.0 - (1.0 - e.sustain) * (t - e.attack) / e.decay;
  else
    level = e.sustain;
  double untilEnd = length - t;
  if (e.release > 0 && untilEnd < e.release) level *= untilEnd / e.release;
  return level;
}

// Note 69 is 440 Hz and 12 notes double it, so 60 gives about 261.6 Hz.
double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Samples Tone(const ToneSpec& s, int rate) {
  auto n = static_cast<std::size_t>(std::max(0.0, s.seconds) * rate);
  Samples out(n);
  double phase = 0;
  double end = s.endFrequency > 0 ? s.endFrequency : s.frequency;
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    // Equal times give equal pitch ratios: a glide from 250 to 600 Hz passes about 387 Hz halfway,
    // not 425. The start frequency must not be 0.
    double f = s.frequency * std::pow(end / s.frequency, t / s.seconds);
    if (s.vibratoHz > 0) f *= std::pow(2.0, s.vibratoCents / 1200.0 * std::sin(kTwoPi * s.vibratoHz * t));
    out[i] = static_cast<float>(WaveAt(s.wave, phase) * EnvelopeAt(s.envelope, t, s.seconds) * s.volume);
    // Adding up phase, rather than computing it from t, keeps the wave continuous while the
    // frequency changes.
    phase += f / rate;
  }
  return out;
}

Samples Bell(double frequency, double seconds, float volume, int rate) {
  // Partials of a small glockenspiel bar: ratios and how fast each one dies away.
  static constexpr double kRatio[] = {1.0, 2.0, 2.76, 5.40};
  static constexpr double kLevel[] = {1.0, 0.35, 0.22, 0.08};
  // Rates are relative to the bell's length: the fundamental falls to exp(-6.4), about 0.2%, by
  // the end.
  static constexpr double kDecay[] = {3.2, 5.0, 7.5, 12.0};
  auto n = static_cast<std::size_t>(seconds * rate);
  Samples out(n);
  for (std::size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    double v = 0;
    for (int p = 0; p < 4; ++p) {
      double f = frequency * kRatio[p];
      // Partials near half the sample rate are left out because they would fold back as false
      // pitches: at 44100 Hz the limit is 19845 Hz.
      if (f >= rate * 0.45) continue;
      v += kLevel[p] * std::exp(-kDecay[p] * t / seconds * 2.0) * std::sin(kTwoPi * f * t);
    }
    double attack = std::min(1.0, t / 0.004);
    double tail = std::min(1.0, (seconds - t) / 0.02);
    out[i] = static_cast<float>(v * attack * tail * volume * 0.6);
  }
  return out;
}

Samples Noise(double seconds, float volume, std::uint32_t seed, int rate) {
  engine::Random random(seed);
  Samples out(static_cast<std::size_t>(seconds * rate));
  for (float& v : out) v = random.Range(-1.0f, 1.0f) * volume;
  return out;
}

Samples Silence(double seconds, int rate) {
  return Samples(static_cast<std::size_t>(std::max(0.0, seconds) * rate), 0.0f);
}

void MixAt(Samples& into, const Samples& sound, double atSeconds, float gain, int rate) {
  auto start = static_cast<std::size_t>(std::max(0.0, atSeconds) * rate + 0.5);
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
  for (std::size_t i = 0; i < sound.size(); ++i) into[start + i] += sound[i] * gain;
}

void MixWrapped(Samples& loop, const Samples& sound, double atSeconds, float gain, int rate) {
  if (loop.empty()) return;
  auto start = static_cast<std::size_t>(std::max(0.0, atSeconds) * rate + 0.5);
  // The modulo lets a sound longer than the loop go round more than once.
  for (std::size_t i = 0; i < sound.size(); ++i) loop[(start + i) % loop.size()] += sound[i] * gain;
}

void LowPass(Samples& samples, double cutoffHz, int rate) {
  // A cutoff of 2500 Hz at 44100 Hz gives a of about 0.3, so each output moves 30% of the way to
  // its input.
  double a = 1.0 - std::exp(-kTwoPi * cutoffHz / rate);
  double y = 0;
  for (float& v : samples) {
    y += a * (v - y);
    v = static_cast<float>(y);
  }
}

void Normalize(Samples& samples, float peak) {
  float most = 0;
  for (float v : samples) most = std::max(most, std::fabs(v));
  // Near-silence is left alone, which also avoids dividing by zero.
  if (most < 1e-6f) return;
  float k = peak / most;
  for (float& v : samples) v *= k;
}

void FadeEdges(Samples& samples, double seconds, int rate) {
  // Capped at half the sound so the two fades never overlap.
  auto n = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < n; ++i) {
    float k = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= k;
    samples[samples.size() - 1 - i] *= k;
  }
}

void TrimSilence(Samples& samples, float threshold) {
  auto loud = [&](float v) { return std::fabs(v) >= threshold; };
  auto first = std::find_if(samples.begin(), samples.end(), loud);
  if (first == samples.end()) {
    samples.clear();
    return;
  }
  // base() of the reverse iterator points one past the last loud sample, as the range's end needs.
  auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  samples = Samples(first, last);
}

}  // namespace content::sound
