/*
 * Computes eased positions between two numbers. The curves share one pattern: end is turned into
 * the distance, a shape of value is scaled by it, and start is added back. Out curves shift value
 * by -1 so the in shape runs backwards from the end, and in-out curves double value and join two
 * half-height pieces at the middle. The bounces build on EaseOutBounce, and the constants for
 * back, bounce and elastic come from EasingShapes.h. Nothing is stored between calls.
 */
#include "app/util/easing/EasingFunction.h"

#include <algorithm>
#include <cmath>

#include "app/util/easing/EasingShapes.h"

namespace Library {
using namespace easing_shapes;

namespace {
// Circles are only defined inside them; a value pushed past 0..1 flattens out instead of
// turning into NaN and poisoning a transform.
float Root(float x) { return std::sqrt(std::max(0.0f, x)); }
}  // namespace

// Value is not clamped here, so the parabola carries on outside 0..1: value 2 lands four distances
// from start.
float EasingFunction::EaseInQuad(float start, float end, float value) {
  end -= start;
  return end * value * value + start;
}

// From 0 to 1, value 0.5 gives -0.5 * -1.5 = 0.75.
float EasingFunction::EaseOutQuad(float start, float end, float value) {
  end -= start;
  return -end * value * (value - 2.0f) + start;
}

// From 0 to 1, value 0.75 doubles to 1.5, shifts to 0.5 and gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
float EasingFunction::EaseInOutQuad(float start, float end, float value) {
  value *= 2.0f;
  end -= start;
  if (value < 1.0f) return end * 0.5f * value * value + start;
  value -= 1.0f;
  return -end * 0.5f * (value * (value - 2.0f) - 1.0f) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
  end -= start;
  return end * value * value * value + start;
}

// The shifted value runs from -1 to 0, so its cube plus 1 runs from 0 to 1.
float EasingFunction::EaseOutCubic(float start, float end, float value) {
  value -= 1.0f;
  end -= start;
  return end * (value * value * value + 1.0f) + start;
}

float EasingFunction::EaseInOutCubic(float start, float end, float value) {
  value *= 2.0f;
  end -= start;
  if (value < 1.0f) return end * 0.5f * value * value * value + start;
  // Shifting by 2 makes the second half run from -1 to 0: value 0.75 becomes -0.5 and gives 0.5 *
  // (-0.125 + 2) = 0.9375 of the distance.
  value -= 2.0f;
  return end * 0.5f * (value * value * value + 2.0f) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value + start;
}

float EasingFunction::EaseOutQuart(float start, float end, float value) {
  value -= 1.0f;
  end -= start;
  // An even power loses the sign of the shifted value, so the shape is negated, unlike in the
  // cubic and quintic.
  return -end * (value * value * value * value - 1.0f) + start;
}

float EasingFunction::EaseInOutQuart(float start, float end, float value) {
  value *= 2.0f;
  end -= start;
  if (value < 1.0f) return end * 0.5f * value * value * value * value + start;
  value -= 2.0f;
  return -end * 0.5f * (value * value * value * value - 2.0f) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value * value + start;
}

float EasingFunction::EaseOutQuint(float start, float end, float value) {
  value -= 1.0f;
  end -= start;
  return end * (value * value * value * value * value + 1.0f) + start;
}

float EasingFunction::EaseInOutQuint(float start, float end, float value) {
  value *= 2.0f;
  end -= start;
  if (value < 1.0f) return end * 0.5f * value * value * value * value * value + start;
  value -= 2.0f;
  return end * 0.5f * (value * value * value * value * value + 2.0f) + start;
}

// The cosine falls from 1 to 0 over a quarter turn, so the result climbs from start to end.
float EasingFunction::EaseInSine(float start, float end, float value) {
  end -= start;
  return -end * std::cos(value * (kPi * 0.5f)) + end + start;
}

float EasingFunction::EaseOutSine(float start, float end, float value) {
  end -= start;
  return end * std::sin(value * (kPi * 0.5f)) + start;
}

// One half turn of the cosine covers both halves, so no branch is needed: the bracket goes from 0
// to -2 and -0.5 scales that to 0..1.
float EasingFunction::EaseInOutSine(float start, float end, float value) {
  end -= start;
  return -end * 0.5f * (std::cos(kPi * value) - 1.0f) + start;
}

float EasingFunction::EaseInExpo(float start, float end, float value) {
  end -= start;
  return end * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
}

float EasingFunction::EaseOutExpo(float start, float end, float value) {
  end -= start;
  return end * (-std::pow(2.0f, -10.0f * value) + 1.0f) + start;
}

// Both halves meet at half the distance, and halving the height also halves the gap at the ends,
// to 2^-11 of the distance.
float EasingFunction::EaseInOutExpo(float start, float end, float value) {
  value *= 2.0f;
  end -= start;
  if (value < 1.0f) return end * 0.5f * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
  value -= 1.0f;
  return end * 0.5f * (-std::pow(2.0f, -10.0f * value) + 2.0f) + start;
}

// From 0 to 1, value 0.6 gives 1 - sqrt(0.64) = 0.2.
float EasingFunction::EaseInCirc(float start, float end, float value) {
  end -= start;
  return -end * (Root(1.0f - value * value) - 1.0f) + start;
}

float EasingFunction::EaseOutCirc(float start, float end, float value) {
  value -= 1.0f;
  end -= start;
  return end * Root(1.0f - value * value) + start;
}

// From 0 to 1, value 0.3 gives 0.1 and its mirror 0.7 gives 0.9.
float EasingFunction::EaseInOutCirc(float start, float end, float value) {
  value *= 2.0f;
  end -= start;
  if (value < 1.0f) return -end * 0.5f * (Root(1.0f - value * value) - 1.0f) + start;
  value -= 2.0f;
  return end * 0.5f * (Root(1.0f - value * value) + 1.0f) + start;
}

float EasingFunction::Linear(float start, float end, float value) {
  return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float EasingFunction::Spring(float start, float end, float value) {
  // A damped wobble whose frequency rises as it settles, ending exactly on `end`.
  value = std::clamp(value, 0.0f, 1.0f);
  // The clamp above keeps the base of pow from going negative, which would give NaN. At 0.5 this
  // is about (0.157 + 0.5) * 1.6 = 1.05, so the motion is already past end halfway through.
  value =
      (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1.0f - value, 2.2f) + value) *
      (1.0f + (1.2f * (1.0f - value)));
  return start + (end - start) * value;
}

float EasingFunction::EaseInBounce(float start, float end, float value) {
  end -= start;
  // Mirrors the out-bounce in both time and height. It is called with start 0 so that start is
  // added just once.
  return end - EaseOutBounce(0.0f, end, 1.0f - value) + start;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
  end -= start;
  BounceHop hop = HopAt(value);
  // Measured from the low point of the hop's parabola: value 0.5 lies 0.045 before 0.545 and gives
  // 0.0156 + 0.75 = 0.766 of the distance.
  value -= hop.peakAt;
  return end * (kBounceHeight * value * value + hop.height) + start;
}

float EasingFunction::EaseInOutBounce(float start, float end, float value) {
  end -= start;
  if (value < 0.5f) return EaseInBounce(0.0f, end, value * 2.0f) * 0.5f + start;
  return EaseOutBounce(0.0f, end, value * 2.0f - 1.0f) * 0.5f + end * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
  end -= start;
  const float s = kBackOvershoot;
  // The bracket is negative until value reaches s / (s + 1), about 0.63, so the motion first backs
  // away from start.
  return end * value * value * ((s + 1.0f) * value - s) + start;
}

float EasingFunction::EaseOutBack(float start, float end, float value) {
  const float s = kBackOvershoot;
  end -= start;
  value -= 1.0f;
  return end * (value * value * ((s + 1.0f) * value + s) + 1.0f) + start;
}

float EasingFunction::EaseInOutBack(float start, float end, float value) {
  const float s = kBackOvershoot * kInOutBackScale;
  end -= start;
  value *= 2.0f;
  if (value < 1.0f) return end * 0.5f * (value * value * ((s + 1.0f) * value - s)) + start;
  value -= 2.0f;
  return end * 0.5f * (value * value * ((s + 1.0f) * value + s) + 2.0f) + start;
}

// The elastic swing's amplitude is the whole distance, which makes its phase shift a
// quarter period: the wave leaves `start` at rest.
float EasingFunction::EaseInElastic(float start, float end, float value) {
  // Without this the wave would begin 2^-11 of the distance off start.
  if (value == 0.0f) return start;
  if (value == 1.0f) return end;
  end -= start;
  const float p = kElasticPeriod, s = p / 4.0f;
  value -= 1.0f;
  return -(end * std::pow(2.0f, 10.0f * value) * std::sin((value - s) * (2.0f * kPi) / p)) + start;
}

float EasingFunction::EaseOutElastic(float start, float end, float value) {
  if (value == 0.0f) return start;
  // The fading wave has not died out at 1, so the exact end is returned here.
  if (value == 1.0f) return end;
  end -= start;
  const float p = kElasticPeriod, s = p / 4.0f;
  return end * std::pow(2.0f, -10.0f * value) * std::sin((value - s) * (2.0f * kPi) / p) + end + start;
}

float EasingFunction::EaseInOutElastic(float start, float end, float value) {
  if (value == 0.0f) return start;
  if (value == 1.0f) return end;
  end -= start;
  const float p = kInOutElasticPeriod, s = p / 4.0f;
  // Time now runs from -1 to 1, and the sign picks the growing or the fading half. At 0 the wave
  // equals minus the distance, so both halves give the midpoint.
  value = value * 2.0f - 1.0f;
  float wave = end * std::sin((value - s) * (2.0f * kPi) / p);
  if (value < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * value) * wave + start;
  return 0.5f * std::pow(2.0f, -10.0f * value) * wave + end + start;
}

}  // namespace Library
