#pragma once
// The tween eases: Robert Penner's equations over normalised time. Every ease maps
// t = 0 to 0 and t = 1 to 1; back and elastic overshoot in between, bounce rebounds.
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Shape settings for the eases that take them; the others ignore these.
struct EaseShape {
  // How far back eases pull past their ends; 1.70158 gives the classic 10 % overshoot.
  float overshoot = 1.70158f;
  // Peak of the elastic swing as a fraction of the distance; below 1 acts as 1.
  float amplitude = 1.0f;
  // Length of one elastic swing in normalised time; 0 picks the classic 0.3 (0.45 in-out).
  float period = 0.0f;
};

// Eased progress for t in 0..1 (t is clamped to that range).
float EvaluateEase(Ease ease, float t, const EaseShape& shape);
float EvaluateEase(Ease ease, float t);

// "OutQuad", "InOutBack", ... for log lines and inspectors.
const char* EaseName(Ease ease);

}  // namespace engine
