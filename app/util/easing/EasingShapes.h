#pragma once
// The shape numbers the easing curves and their slopes share, kept in one place so a
// curve and its derivative cannot drift apart.
namespace Library::easing_shapes {

inline constexpr float kPi = 3.14159265358979323846f;
// Pulls a back ease about 10 % past its ends.
inline constexpr float kBackOvershoot = 1.70158f;
// Keeps the in-out back's overshoot like the one-sided one's over half the time.
inline constexpr float kInOutBackScale = 1.525f;
// One elastic swing lasts this long in value units; the in-out one swings slower.
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kInOutElasticPeriod = 0.45f;
// The bounce is four parabolic hops; each hop spans a share of 2.75 value units.
inline constexpr float kBounceHeight = 7.5625f;
inline constexpr float kBounceSpan = 2.75f;

// The hop of the out-bounce that `value` falls in: the parabola's peak and its resting height.
struct BounceHop {
  float peakAt, height;
};
inline BounceHop HopAt(float value) {
  if (value < 1.0f / kBounceSpan) return {0.0f, 0.0f};
  if (value < 2.0f / kBounceSpan) return {1.5f / kBounceSpan, 0.75f};
  if (value < 2.5f / kBounceSpan) return {2.25f / kBounceSpan, 0.9375f};
  return {2.625f / kBounceSpan, 0.984375f};
}

}  // namespace Library::easing_shapes
