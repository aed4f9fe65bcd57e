/*
 * Synthesises the spinner's sounds by one route: tones and noise are generated, layered with
 * MixAt, and normalized last so the level is set on the finished mix. Noise takes fixed seeds. The
 * hum is shaped to loop, while the other three are short one-shots with their own attack and fall.
 */
#include "content/games/fidget/sound/SpinnerSounds.h"

#include <cmath>

namespace content::sound {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

Samples SpinnerHum(bool bright) {
  constexpr double kSeconds = 2.0;
  const double base = bright ? 220.0 : 130.0;  // whole cycles per loop, so it joins cleanly
  // The envelope holds full level with no attack or release, since a fade at either end would be
  // heard as a dip at the loop's joint.
  Samples hum = Tone({Wave::Triangle, base, 0, kSeconds, {0, 0, 1, 0}, 0.5f});
  MixAt(hum, Tone({Wave::Sine, base * 2, 0, kSeconds, {0, 0, 1, 0}, 0.25f}), 0);
  Samples air = Noise(kSeconds, bright ? 0.35f : 0.25f, bright ? 21u : 17u);
  LowPass(air, bright ? 3000 : 1500);
  MixAt(hum, air, 0);
  // The bearings' flutter: eight swells a second, a whole number per loop.
  for (size_t i = 0; i < hum.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    hum[i] = static_cast<float>(hum[i] * (0.75 + 0.25 * std::sin(kTwoPi * 8 * t)));
  }
  Normalize(hum, 0.5f);
  return hum;
}

Samples SpinnerFlick() {
  Samples out = Tone({Wave::Sine, 500, 1400, 0.16, {0.002, 0.12, 0.0, 0.03}, 0.6f});
  Samples tick = Noise(0.03, 0.6f, 5);
  FadeEdges(tick, 0.003);
  MixAt(out, tick, 0);
  Normalize(out, 0.55f);
  return out;
}

Samples SpinnerReverse() {
  Samples out = Tone({Wave::Triangle, 1200, 400, 0.22, {0.003, 0.15, 0.2, 0.05}, 0.6f});
  Normalize(out, 0.5f);
  return out;
}

Samples SpinnerSwap() {
  Samples out = Noise(0.5, 0.7f, 9);
  LowPass(out, 2200);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The 0.5 matches the noise's length, so the gain is 0 at the start, 1 at 0.25 s and 0 again
    // at the end.
    out[i] = static_cast<float>(out[i] * std::sin(3.14159265 * t / 0.5));  // swells and falls
  }
  MixAt(out, Tone({Wave::Sine, 523.25, 1046.5, 0.45, {0.05, 0.2, 0.5, 0.15}, 0.25f}), 0.05);
  Normalize(out, 0.45f);
  return out;
}

}  // namespace content::sound
