#pragma once
// The games' easing helper: Penner's equations over (start, end, value), value from 0 to 1,
// each with its derivative (the same name with a trailing D) so a motion can match speeds
// when it hands over from one curve to another. Both utility libraries name this class;
// one implementation serves both.
#include <functional>

namespace Library {

class EasingFunction {
 public:
  // The numbering is part of the games' data: keep the order.
  enum class Ease {
    EaseInQuad = 0,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
  };
  static constexpr int kEaseCount = static_cast<int>(Ease::EaseInOutElastic) + 1;

  using Function = std::function<float(float start, float end, float value)>;

  static constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

  // The curve of an ease, and its slope; an unknown value logs and gives Linear.
  static Function GetEasingFunction(Ease easingFunction);
  static Function GetEasingFunctionDerivative(Ease easingFunction);

  static float EaseInQuad(float start, float end, float value);
  static float EaseOutQuad(float start, float end, float value);
  static float EaseInOutQuad(float start, float end, float value);
  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);
  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);
  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);
  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);
  // The exponential eases are the unguarded published ones: they start 2^-10 of the
  // distance off `start` and stop 2^-10 short of `end`.
  static float EaseInExpo(float start, float end, float value);
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);
  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);
  // Linear and Spring clamp value to 0..1.
  static float Linear(float start, float end, float value);
  static float Spring(float start, float end, float value);
  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  static float EaseInOutElastic(float start, float end, float value);

  // Slopes d(result)/d(value) of the curves above.
  static float EaseInQuadD(float start, float end, float value);
  static float EaseOutQuadD(float start, float end, float value);
  static float EaseInOutQuadD(float start, float end, float value);
  static float EaseInCubicD(float start, float end, float value);
  static float EaseOutCubicD(float start, float end, float value);
  static float EaseInOutCubicD(float start, float end, float value);
  static float EaseInQuartD(float start, float end, float value);
  static float EaseOutQuartD(float start, float end, float value);
  static float EaseInOutQuartD(float start, float end, float value);
  static float EaseInQuintD(float start, float end, float value);
  static float EaseOutQuintD(float start, float end, float value);
  static float EaseInOutQuintD(float start, float end, float value);
  static float EaseInSineD(float start, float end, float value);
  static float EaseOutSineD(float start, float end, float value);
  static float EaseInOutSineD(float start, float end, float value);
  static float EaseInExpoD(float start, float end, float value);
  static float EaseOutExpoD(float start, float end, float value);
  static float EaseInOutExpoD(float start, float end, float value);
  static float EaseInCircD(float start, float end, float value);
  static float EaseOutCircD(float start, float end, float value);
  static float EaseInOutCircD(float start, float end, float value);
  static float LinearD(float start, float end, float value);
  static float SpringD(float start, float end, float value);
  static float EaseInBounceD(float start, float end, float value);
  static float EaseOutBounceD(float start, float end, float value);
  static float EaseInOutBounceD(float start, float end, float value);
  static float EaseInBackD(float start, float end, float value);
  static float EaseOutBackD(float start, float end, float value);
  static float EaseInOutBackD(float start, float end, float value);
  static float EaseInElasticD(float start, float end, float value);
  static float EaseOutElasticD(float start, float end, float value);
  static float EaseInOutElasticD(float start, float end, float value);
};

}  // namespace Library

namespace Kavu::GameUtils {
using EasingFunction = ::Library::EasingFunction;
}  // namespace Kavu::GameUtils
