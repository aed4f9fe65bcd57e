#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, CurveMode mode)
    : AnimationCurve(std::vector<Keyframe>(keys), mode) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveMode mode)
    : _keys(std::move(keys)), _mode(mode) {
  // Stable, so keys written at the same time keep the order they were given in.
  std::stable_sort(_keys.begin(), _keys.end(), Earlier);
}

void AnimationCurve::AddKey(float time, float value) {
  Keyframe k{time, value};
  _keys.insert(std::upper_bound(_keys.begin(), _keys.end(), k, Earlier), k);
}

float AnimationCurve::Sample(float time, CurveMode mode) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) {
    // At a jump sitting on the first key, the later key already holds.
    auto last = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0}, Earlier);
    return last == _keys.begin() ? _keys.front().value : std::prev(last)->value;
  }
  if (time >= _keys.back().time) return _keys.back().value;
  auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0}, Earlier);
  const Keyframe& b = *next;
  const Keyframe& a = *std::prev(next);
  if (mode == CurveMode::Step || b.time <= a.time) return a.value;
  float f = (time - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * f;
}

}  // namespace engine
