/*
 * Turns an ease number into a callable curve or its slope. Two tables of function pointers run
 * parallel to the enumeration, and both public lookups go through Pick, which checks the range and
 * supplies a linear fallback. A new ease therefore needs its entry at the same position in both
 * tables.
 */
#include <string>

#include "app/util/easing/EasingFunction.h"
#include "engine/core/Log.h"

namespace Library {
namespace {
using Curve = float (*)(float, float, float);
using E = EasingFunction;

// In the order of EasingFunction::Ease, so the enumeration's value indexes both tables.
constexpr Curve kCurves[E::kEaseCount] = {
    E::EaseInQuad,      E::EaseOutQuad,     E::EaseInOutQuad, E::EaseInCubic,    E::EaseOutCubic,
    E::EaseInOutCubic,  E::EaseInQuart,     E::EaseOutQuart,  E::EaseInOutQuart, E::EaseInQuint,
    E::EaseOutQuint,    E::EaseInOutQuint,  E::EaseInSine,    E::EaseOutSine,    E::EaseInOutSine,
    E::EaseInExpo,      E::EaseOutExpo,     E::EaseInOutExpo, E::EaseInCirc,     E::EaseOutCirc,
    E::EaseInOutCirc,   E::Linear,          E::Spring,        E::EaseInBounce,   E::EaseOutBounce,
    E::EaseInOutBounce, E::EaseInBack,      E::EaseOutBack,   E::EaseInOutBack,  E::EaseInElastic,
    E::EaseOutElastic,  E::EaseInOutElastic};

// Must match kCurves entry for entry, or a curve would be paired with another one's slope. With
// too few entries the rest would be null pointers, while too many do not compile.
constexpr Curve kSlopes[E::kEaseCount] = {
    E::EaseInQuadD,      E::EaseOutQuadD,     E::EaseInOutQuadD, E::EaseInCubicD,    E::EaseOutCubicD,
    E::EaseInOutCubicD,  E::EaseInQuartD,     E::EaseOutQuartD,  E::EaseInOutQuartD, E::EaseInQuintD,
    E::EaseOutQuintD,    E::EaseInOutQuintD,  E::EaseInSineD,    E::EaseOutSineD,    E::EaseInOutSineD,
    E::EaseInExpoD,      E::EaseOutExpoD,     E::EaseInOutExpoD, E::EaseInCircD,     E::EaseOutCircD,
    E::EaseInOutCircD,   E::LinearD,          E::SpringD,        E::EaseInBounceD,   E::EaseOutBounceD,
    E::EaseInOutBounceD, E::EaseInBackD,      E::EaseOutBackD,   E::EaseInOutBackD,  E::EaseInElasticD,
    E::EaseOutElasticD,  E::EaseInOutElasticD};

Curve Pick(const Curve (&table)[E::kEaseCount], E::Ease ease, Curve fallback) {
  int index = static_cast<int>(ease);
  // An enum class can hold a number cast from data, such as -1 or 32, so the index is checked on
  // both sides before the table is read.
  if (index >= 0 && index < E::kEaseCount) return table[index];
  engine::Log::Warning("EasingFunction: unknown ease " + std::to_string(index) + ", moving linearly");
  return fallback;
}
}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease easingFunction) {
  return Pick(kCurves, easingFunction, Linear);
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease easingFunction) {
  // Falls back to LinearD, so an unknown ease gets the slope that goes with the line
  // GetEasingFunction returns.
  return Pick(kSlopes, easingFunction, LinearD);
}

}  // namespace Library
