#pragma once
// Shortcuts that make the common tweens on transforms, rect transforms and plain values.
// Each returns the tween (already running) so settings can be chained.
#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

// Registers a tween with the current manager; a zero-length tween lands at once.
TweenHandle Run(const TweenHandle& t);

template <typename T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end,
                                  float duration, Object* target = nullptr) {
  auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
  if (target) t->SetTarget(target);
  Run(t);
  return t;
}

// Plain values.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> set, Object* target = nullptr);
// A timer that only waits (a delayed call through the tween clock).
TweenHandle DelayedCall(float delay, std::function<void()> fn, Object* target = nullptr);

// Transforms.
TweenHandle Move(Transform& t, Vec3 to, float duration);
TweenHandle MoveX(Transform& t, float to, float duration);
TweenHandle MoveY(Transform& t, float to, float duration);
TweenHandle MoveZ(Transform& t, float to, float duration);
TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
TweenHandle LocalMoveX(Transform& t, float to, float duration);
TweenHandle LocalMoveY(Transform& t, float to, float duration);
TweenHandle Scale(Transform& t, Vec3 to, float duration);
TweenHandle Scale(Transform& t, float to, float duration);
TweenHandle ScaleX(Transform& t, float to, float duration);
TweenHandle ScaleY(Transform& t, float to, float duration);
TweenHandle Rotate(Transform& t, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform& t, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle RotateQuaternion(Transform& t, Quat to, float duration);

// Rect transforms.
TweenHandle AnchorPos(RectTransform& t, Vec2 to, float duration);
TweenHandle AnchorPosX(RectTransform& t, float to, float duration);
TweenHandle AnchorPosY(RectTransform& t, float to, float duration);
TweenHandle SizeDelta(RectTransform& t, Vec2 to, float duration);

// Punch: a push towards `punch` that springs back to the start, `vibrato` swings over
// the duration, `elasticity` (0..1) how far each swing goes past the start.
TweenHandle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchAnchorPos(RectTransform& t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
// Shake: random jolts of up to `strength`, `vibrato` per second... of the duration,
// each turned up to `randomness` degrees from the last, fading out if asked.
TweenHandle ShakePosition(Transform& t, Vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakeScale(Transform& t, Vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenHandle ShakeRotation(Transform& t, Vec3 strength, float duration, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakeAnchorPos(RectTransform& t, Vec2 strength, float duration, int vibrato = 10,
                           float randomness = 90, bool fadeOut = true);

// Offsets used by punch and shake (exposed for other tweenable properties).
Vec3 PunchOffset(Vec3 punch, float progress, int vibrato, float elasticity);
struct ShakePath {
  std::vector<Vec3> points;  // offsets at evenly spaced times, first and last zero
  Vec3 At(float progress) const;
};
ShakePath MakeShakePath(Vec3 strength, int vibrato, float duration, float randomness, bool fadeOut, bool flat);

std::shared_ptr<SequenceTween> Sequence();

// Kill helpers.
int KillAll(bool complete = false);
int Kill(const Object* target, bool complete = false);

}  // namespace engine::tween
