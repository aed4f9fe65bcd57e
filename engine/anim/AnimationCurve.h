#pragma once
// A value over time made of keyframes. Between keys the value is interpolated in a
// straight line, or held until the next key (step curves: visibility, sprite swaps).
// Before the first key and after the last one the curve holds the end values.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;  // seconds from the start of the clip
  float value = 0;
};

enum class CurveMode { Linear, Step };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys, CurveMode mode = CurveMode::Linear);
  explicit AnimationCurve(std::vector<Keyframe> keys, CurveMode mode = CurveMode::Linear);
  static AnimationCurve Step(std::vector<Keyframe> keys) {
    return AnimationCurve(std::move(keys), CurveMode::Step);
  }
  static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}}); }

  // Keys stay sorted by time. Two keys at the same time make an instant jump: the later
  // one added wins from that moment on.
  void AddKey(float time, float value);
  const std::vector<Keyframe>& keys() const { return _keys; }
  bool empty() const { return _keys.empty(); }
  // Time of the last key (0 for an empty curve).
  float duration() const { return _keys.empty() ? 0 : _keys.back().time; }
  CurveMode mode() const { return _mode; }
  void SetMode(CurveMode m) { _mode = m; }

  float Evaluate(float time) const { return Sample(time, _mode); }
  // The value held from the last key at or before `time`, whatever the curve's mode.
  float EvaluateStep(float time) const { return Sample(time, CurveMode::Step); }

 private:
  float Sample(float time, CurveMode mode) const;
  std::vector<Keyframe> _keys;
  CurveMode _mode = CurveMode::Linear;
};

}  // namespace engine
