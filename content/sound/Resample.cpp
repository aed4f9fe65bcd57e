/*
 * Steps through the input at the ratio of the two rates and interpolates each output sample from
 * its neighbours. Empty input, equal rates or a rate of zero or less return an unchanged copy.
 */
#include "content/sound/Resample.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

Samples Resample(const Samples& in, int fromRate, int toRate) {
  if (in.empty() || fromRate <= 0 || toRate <= 0 || fromRate == toRate) return in;
  Samples src = in;
  if (toRate < fromRate) {
    // Two one-pole passes make a gentle second-order slope, plenty for speech.
    LowPass(src, toRate * 0.45, fromRate);
    LowPass(src, toRate * 0.45, fromRate);
  }
  // Widened before multiplying: 10 s at 22050 Hz times 44100 is about 9.7 billion, too big for 32
  // bits.
  auto count = static_cast<std::size_t>(static_cast<long long>(src.size()) * toRate / fromRate);
  Samples out(count);
  auto at = [&](long long i) {
    return src[static_cast<std::size_t>(std::clamp<long long>(i, 0, static_cast<long long>(src.size()) - 1))];
  };
  // From 22050 to 44100 the step is 0.5, so output 3 lies halfway between inputs 1 and 2.
  double step = static_cast<double>(fromRate) / toRate;
  for (std::size_t i = 0; i < count; ++i) {
    double pos = i * step;
    auto k = static_cast<long long>(std::floor(pos));
    double t = pos - k;
    double p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    // Catmull-Rom through the four nearest samples.
    double v = p1 + 0.5 * t * (p2 - p0 + t * (2 * p0 - 5 * p1 + 4 * p2 - p3 + t * (3 * (p1 - p2) + p3 - p0)));
    out[i] = static_cast<float>(v);
  }
  return out;
}

}  // namespace content::sound
