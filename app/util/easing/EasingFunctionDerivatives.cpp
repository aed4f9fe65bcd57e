/*
 * Gives the speed of the easing curves per unit of value, so start and end matter only through
 * their difference. The power, sine, exponential and circle slopes are written out directly, while
 * the elastic ones go through two wave helpers that apply the product rule. The bounce slopes
 * reuse HopAt and lead back to EaseOutBounceD. A change to a curve needs the matching change here,
 * or speeds no longer fit positions.
 */
#include <algorithm>
#include <cmath>

#include "app/util/easing/EasingFunction.h"
#include "app/util/easing/EasingShapes.h"

// Each slope is the exact derivative of the curve of the same name in EasingFunction.cpp,
// taken over `value` (so in-out slopes carry the factor 2 of their doubled time).
namespace Library {
using namespace easing_shapes;

namespace {
// The slope of a circle goes vertical at its rim; cap it there instead of dividing by zero.
float InverseRoot(float x) { return 1.0f / std::sqrt(std::max(1e-12f, x)); }

// d/du of a * 2^(10u) * sin((u - s) * w).
float GrowingWaveSlope(float a, float u, float s, float w) {
  // The derivative of 2^(10u) is 10 * ln 2 * 2^(10u), so the power can be factored out of both
  // terms of the product rule.
  float grow = std::pow(2.0f, 10.0f * u);
  return a * grow *
         (10.0f * EasingFunction::NATURAL_LOG_OF_2 * std::sin((u - s) * w) + w * std::cos((u - s) * w));
}

// d/du of a * 2^(-10u) * sin((u - s) * w).
float FadingWaveSlope(float a, float u, float s, float w) {
  // The falling power brings a minus sign, which is why the sine term is subtracted.
  float fade = std::pow(2.0f, -10.0f * u);
  return a * fade *
         (w * std::cos((u - s) * w) - 10.0f * EasingFunction::NATURAL_LOG_OF_2 * std::sin((u - s) * w));
}
}  // namespace

float EasingFunction::EaseInQuadD(float start, float end, float value) {
  return 2.0f * (end - start) * value;
}

float EasingFunction::EaseOutQuadD(float start, float end, float value) {
  return 2.0f * (end - start) * (1.0f - value);
}

// The half height and the doubled time cancel, leaving 2 * distance * value. Both branches reach
// twice the distance at the middle, so the speed does not jump there.
float EasingFunction::EaseInOutQuadD(float start, float end, float value) {
  end -= start;
  value *= 2.0f;
  if (value < 1.0f) return 2.0f * end * value;
  return 2.0f * end * (2.0f - value);
}

float EasingFunction::EaseInCubicD(float start, float end, float value) {
  return 3.0f * (end - start) * value * value;
}

float EasingFunction::EaseOutCubicD(float start, float end, float value) {
  value -= 1.0f;
  return 3.0f * (end - start) * value * value;
}

float EasingFunction::EaseInOutCubicD(float start, float end, float value) {
  end -= start;
  value *= 2.0f;
  // The square hides the sign of the shifted value, so one formula serves both halves: value 0.75
  // becomes -0.5 and gives 0.75 of the distance.
  if (value >= 1.0f) value -= 2.0f;
  return 3.0f * end * value * value;
}

float EasingFunction::EaseInQuartD(float start, float end, float value) {
  return 4.0f * (end - start) * value * value * value;
}

float EasingFunction::EaseOutQuartD(float start, float end, float value) {
  value -= 1.0f;
  // The shifted value is negative before the end and so is its cube; the leading minus makes the
  // slope point towards end. Value 0.5 gives -4 * -0.125 = 0.5 of the distance.
  return -4.0f * (end - start) * value * value * value;
}

float EasingFunction::EaseInOutQuartD(float start, float end, float value) {
  end -= start;
  value *= 2.0f;
  if (value < 1.0f) return 4.0f * end * value * value * value;
  value -= 2.0f;
  return -4.0f * end * value * value * value;
}

float EasingFunction::EaseInQuintD(float start, float end, float value) {
  return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunction::EaseOutQuintD(float start, float end, float value) {
  value -= 1.0f;
  return 5.0f * (end - start) * value * value * value * value;
}

float EasingFunction::EaseInOutQuintD(float start, float end, float value) {
  end -= start;
  value *= 2.0f;
  // The fourth power is never negative, so the halves can share the formula as in the cubic.
  if (value >= 1.0f) value -= 2.0f;
  return 5.0f * end * value * value * value * value;
}

float EasingFunction::EaseInSineD(float start, float end, float value) {
  return (end - start) * 0.5f * kPi * std::sin(value * (kPi * 0.5f));
}

float EasingFunction::EaseOutSineD(float start, float end, float value) {
  return (end - start) * 0.5f * kPi * std::cos(value * (kPi * 0.5f));
}

// The speed peaks at value 0.5 with pi / 2, about 1.57 times the distance, and is zero at both
// ends.
float EasingFunction::EaseInOutSineD(float start, float end, float value) {
  return (end - start) * 0.5f * kPi * std::sin(kPi * value);
}

// The factor 10 * ln 2 is about 6.93, which is the slope at value 1 for a distance of 1.
float EasingFunction::EaseInExpoD(float start, float end, float value) {
  return 10.0f * NATURAL_LOG_OF_2 * (end - start) * std::pow(2.0f, 10.0f * (value - 1.0f));
}

float EasingFunction::EaseOutExpoD(float start, float end, float value) {
  return 10.0f * NATURAL_LOG_OF_2 * (end - start) * std::pow(2.0f, -10.0f * value);
}

float EasingFunction::EaseInOutExpoD(float start, float end, float value) {
  end -= start;
  value *= 2.0f;
  if (value < 1.0f) return 10.0f * NATURAL_LOG_OF_2 * end * std::pow(2.0f, 10.0f * (value - 1.0f));
  // The exponent is 0 at the middle in both branches, so they meet at the same speed.
  return 10.0f * NATURAL_LOG_OF_2 * end * std::pow(2.0f, -10.0f * (value - 1.0f));
}

float EasingFunction::EaseInCircD(float start, float end, float value) {
  // For a distance of 1, value 0.6 gives 0.6 / 0.8 = 0.75, and at value 1 the cap holds the slope
  // near a million.
  return (end - start) * value * InverseRoot(1.0f - value * value);
}

float EasingFunction::EaseOutCircD(float start, float end, float value) {
  value -= 1.0f;
  // The shifted value is negative within the range, hence the minus.
  return -(end - start) * value * InverseRoot(1.0f - value * value);
}

float EasingFunction::EaseInOutCircD(float start, float end, float value) {
  end -= start;
  value *= 2.0f;
  if (value < 1.0f) return end * value * InverseRoot(1.0f - value * value);
  value -= 2.0f;
  return -end * value * InverseRoot(1.0f - value * value);
}

float EasingFunction::LinearD(float start, float end, float value) { return end - start; }

float EasingFunction::SpringD(float start, float end, float value) {
  // Keeps rest at 0 or more; the fractional powers below would give NaN for a negative base.
  value = std::clamp(value, 0.0f, 1.0f);
  const float rest = 1.0f - value;
  const float angle = kPi * value * (0.2f + 2.5f * value * value * value);
  // The angle is pi * (0.2v + 2.5v^4), so its slope is pi * (0.2 + 10v^3).
  const float angleSlope = kPi * (0.2f + 10.0f * value * value * value);
  const float damping = std::pow(rest, 2.2f);
  const float dampingSlope = -2.2f * std::pow(rest, 1.2f);
  const float wobble = std::sin(angle) * damping + value;
  const float wobbleSlope = std::cos(angle) * angleSlope * damping + std::sin(angle) * dampingSlope + 1.0f;
  const float boost = 1.0f + 1.2f * rest;
  // Product rule on wobble * boost, where boost falls by 1.2 per unit. At value 1 this is 1 - 1.2
  // = -0.2, so the spring reaches end while moving backwards.
  return (end - start) * (wobbleSlope * boost - 1.2f * wobble);
}

float EasingFunction::EaseInBounceD(float start, float end, float value) {
  // Mirroring time and mirroring height each flip the sign, so the slope keeps its own.
  return EaseOutBounceD(0.0f, end - start, 1.0f - value);
}

float EasingFunction::EaseOutBounceD(float start, float end, float value) {
  BounceHop hop = HopAt(value);
  // The slope is negative while a hop falls back and jumps where hops meet: for a distance of 1 it
  // goes from 5.5 to -2.75 at value 1 / 2.75.
  return (end - start) * 2.0f * kBounceHeight * (value - hop.peakAt);
}

float EasingFunction::EaseInOutBounceD(float start, float end, float value) {
  end -= start;
  // The half height and the doubled time cancel, so the inner slope is returned unscaled.
  if (value < 0.5f) return EaseInBounceD(0.0f, end, value * 2.0f);
  return EaseOutBounceD(0.0f, end, value * 2.0f - 1.0f);
}

float EasingFunction::EaseInBackD(float start, float end, float value) {
  const float s = kBackOvershoot;
  // Negative between 0 and 2s / (3(s + 1)), about 0.42, where the curve is at its lowest; at value
  // 1 it is s + 3, about 4.7.
  return (end - start) * (3.0f * (s + 1.0f) * value * value - 2.0f * s * value);
}

float EasingFunction::EaseOutBackD(float start, float end, float value) {
  const float s = kBackOvershoot;
  value -= 1.0f;
  return (end - start) * (3.0f * (s + 1.0f) * value * value + 2.0f * s * value);
}

float EasingFunction::EaseInOutBackD(float start, float end, float value) {
  // Must be scaled as in EaseInOutBack, or the slope would belong to a different overshoot.
  const float s = kBackOvershoot * kInOutBackScale;
  end -= start;
  value *= 2.0f;
  if (value < 1.0f) return end * (3.0f * (s + 1.0f) * value * value - 2.0f * s * value);
  value -= 2.0f;
  return end * (3.0f * (s + 1.0f) * value * value + 2.0f * s * value);
}

float EasingFunction::EaseInElasticD(float start, float end, float value) {
  const float p = kElasticPeriod;
  // The curve is the negated wave, so its slope is negated too. At value 1 the cosine vanishes and
  // about 6.93 times the distance remains.
  return -GrowingWaveSlope(end - start, value - 1.0f, p / 4.0f, 2.0f * kPi / p);
}

float EasingFunction::EaseOutElasticD(float start, float end, float value) {
  const float p = kElasticPeriod;
  return FadingWaveSlope(end - start, value, p / 4.0f, 2.0f * kPi / p);
}

float EasingFunction::EaseInOutElasticD(float start, float end, float value) {
  const float p = kInOutElasticPeriod;
  const float u = value * 2.0f - 1.0f;
  // Each half is half the wave at twice the speed: the factors cancel.
  if (u < 0.0f) return -GrowingWaveSlope(end - start, u, p / 4.0f, 2.0f * kPi / p);
  return FadingWaveSlope(end - start, u, p / 4.0f, 2.0f * kPi / p);
}

}  // namespace Library
