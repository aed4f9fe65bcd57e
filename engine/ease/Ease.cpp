/*
 * Turns normalised time into eased progress with stateless math. EvaluateEase clamps the time,
 * then its switch picks a curve helper and passes on the shape settings that curve reads. Most
 * in-out curves are built from two half-size copies of the one-sided curves, so both halves have
 * to meet at 0.5. The helpers rely on the clamp, and several add end guards where the raw formula
 * would miss 0 or 1 slightly.
 */
#include "engine/ease/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
constexpr float kHalfPi = kPiF * 0.5f;
constexpr float kTwoPi = kPiF * 2.0f;

// k is d squared, so the first parabola reaches exactly 1 at t = 1/d. Each later hop is centred on
// its own offset and lifted so it touches 1 at both edges: the second spans 1/d to 2/d, dips to
// 0.75 at 1.5/d, and 7.5625 * (0.5 / 2.75)^2 = 0.25 brings it back to 1. Changing one constant
// alone opens a jump between hops.
float OutBounce(float t) {
  // Four parabolic hops whose heights shrink to a quarter each time.
  constexpr float k = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float InOutBounce(float t) {
  // Each half runs a full bounce at double speed and half height; at t = 0.5 the second branch
  // starts from OutBounce(0) * 0.5 + 0.5 = 0.5.
  return t < 0.5f ? InBounce(t * 2.0f) * 0.5f : OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// The phase shift that makes the swing start from rest at the given amplitude.
struct ElasticSwing {
  float amplitude, period, shift;
};

ElasticSwing Swing(const EaseShape& shape, float defaultPeriod) {
  // A zero or negative period means the caller's default, which also keeps the later division by
  // the period away from zero.
  float p = shape.period > 0.0f ? shape.period : defaultPeriod;
  // An amplitude below 1 would push the asin argument below past 1 and give NaN, so it acts as 1,
  // where asin(1) is a quarter turn: p / 4.
  if (shape.amplitude < 1.0f) return {1.0f, p, p / 4.0f};
  // The shift makes amplitude * sin(-shift * 2π / p) equal -1, which lets the curves land on their
  // ends. With amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn, so the shift is
  // 0.025.
  return {shape.amplitude, p, p / kTwoPi * std::asin(1.0f / shape.amplitude)};
}

float InElastic(float t, const EaseShape& shape) {
  // The decaying power never reaches zero, so without this guard the default shape would start
  // near -0.0005 instead of 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  ElasticSwing w = Swing(shape, 0.3f);
  t -= 1.0f;
  return -(w.amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - w.shift) * kTwoPi / w.period));
}

float OutElastic(float t, const EaseShape& shape) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  ElasticSwing w = Swing(shape, 0.3f);
  // At t = 0 the swing term is -1 and cancels the added 1; after that the power shrinks it and the
  // curve settles on 1.
  return w.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - w.shift) * kTwoPi / w.period) + 1.0f;
}

float InOutElastic(float t, const EaseShape& shape) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  ElasticSwing w = Swing(shape, 0.45f);
  // Time now runs from -1 to 1 with the middle at 0, where wave is -1 and both branches below give
  // 0.5.
  t = t * 2.0f - 1.0f;
  float wave = w.amplitude * std::sin((t - w.shift) * kTwoPi / w.period);
  if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * wave;
  return 0.5f * std::pow(2.0f, -10.0f * t) * wave + 1.0f;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot; that stretch is the
// pull backwards.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }

// InBack turned about the centre, 1 - InBack(1 - t), written out; the sign of s flips because t is
// now -1..0.
float OutBack(float t, float s) {
  t -= 1.0f;
  return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

float InOutBack(float t, float s) {
  s *= 1.525f;  // Penner's factor that keeps the in-out overshoot like the one-sided one
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
  // The second half uses time from -1 to 0, so it starts at 0.5 * (-1 + 2) = 0.5, where the first
  // half ended.
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// In, out and in-out of t^n share one shape: out mirrors in, in-out joins two halves.
float InPower(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1.0f - InPower(1.0f - t, n); }
float InOutPower(float t, int n) {
  // For n = 2, t = 0.25 gives 0.5^2 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? InPower(t * 2.0f, n) * 0.5f : 1.0f - InPower(2.0f - t * 2.0f, n) * 0.5f;
}

// 2^-10 is about 0.001, not 0, so the start is pinned; the end needs no guard because 2^0 is
// exactly 1.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
  return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

// The max keeps the root's argument from going negative, which would give NaN.
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float OutCirc(float t) {
  t -= 1.0f;
  return std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InOutCirc(float t) {
  return t < 0.5f ? InCirc(t * 2.0f) * 0.5f : OutCirc(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, const EaseShape& shape) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPiF * t) - 1.0f);
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return OutCirc(t);
    case Ease::InOutCirc:
      return InOutCirc(t);
    case Ease::InElastic:
      return InElastic(t, shape);
    case Ease::OutElastic:
      return OutElastic(t, shape);
    case Ease::InOutElastic:
      return InOutElastic(t, shape);
    case Ease::InBack:
      return InBack(t, shape.overshoot);
    case Ease::OutBack:
      return OutBack(t, shape.overshoot);
    case Ease::InOutBack:
      return InOutBack(t, shape.overshoot);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOutBounce(t);
  }
  return t;  // an out-of-range value cast into Ease moves linearly rather than not at all
}

float EvaluateEase(Ease ease, float t) { return EvaluateEase(ease, t, EaseShape{}); }

const char* EaseName(Ease ease) {
  // Indexed by the enum's value, so the names must stay in the order of Ease. A forgotten name at
  // the end would compile and leave a null pointer.
  static constexpr const char* kNames[kEaseCount] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce"};
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Unknown";
}

}  // namespace engine
