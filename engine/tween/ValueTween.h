#pragma once
// A tween of one value through a getter and a setter: floats, vectors, colours and
// rotations all go through here.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <typename T>
inline T TweenLerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
template <>
inline Color TweenLerp<Color>(const Color& a, const Color& b, float t) {
  return Color::Lerp(a, b, t);
}
template <>
inline Quat TweenLerp<Quat>(const Quat& a, const Quat& b, float t) {
  // Slerp clamps; eases that overshoot (back, elastic) extrapolate via an unclamped blend.
  if (t >= 0 && t <= 1) return Quat::Slerp(a, b, t);
  Quat d = b * a.Inverse();
  float angle = 2 * std::acos(std::clamp(d.w, -1.0f, 1.0f)) * kRad2Deg;
  Vec3 axis{d.x, d.y, d.z};
  if (axis.SqrLength() < 1e-12f) return a;
  return Quat::AngleAxis(angle * t, axis) * a;
}

template <typename T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter get, Setter set, T end, float duration) : _get(std::move(get)), _set(std::move(set)), _end(end) {
    SetDurationInternal(duration);
  }
  // Starts from `from` instead of the current value (applied at once).
  void SetFrom(T from) {
    _from = from;
    _hasFrom = true;
  }
  // The end is an offset from the start rather than a place.
  void SetRelative(bool on) { _relative = on; }

  void ResetForSequence() override {
    if (_captured && _set) _set(_start);
    _captured = false;
    Tween::ResetForSequence();
  }

 protected:
  void Capture() override {
    _start = _hasFrom ? _from : (_get ? _get() : T{});
    _target = _relative ? _start + _end : _end;
    _captured = true;
  }
  void Apply(float eased, int loopIndex) override {
    if (!_set) return;
    T delta = _target - _start;
    T base = loopIndex > 0 ? _start + delta * static_cast<float>(loopIndex) : _start;
    _set(TweenLerp(base, base + delta, eased));
  }

 private:
  Getter _get;
  Setter _set;
  T _end;
  T _start{}, _target{}, _from{};
  bool _hasFrom = false, _relative = false, _captured = false;
};

// Rotations interpolate along the shortest arc between quaternions; Incremental loops
// are not meaningful for them and replay.
template <>
class ValueTween<Quat> : public Tween {
 public:
  using Getter = std::function<Quat()>;
  using Setter = std::function<void(const Quat&)>;
  ValueTween(Getter get, Setter set, Quat end, float duration) : _get(std::move(get)), _set(std::move(set)), _end(end) {
    SetDurationInternal(duration);
  }
  void ResetForSequence() override {
    if (_captured && _set) _set(_start);
    _captured = false;
    Tween::ResetForSequence();
  }

 protected:
  void Capture() override {
    _start = _get ? _get() : Quat{};
    _captured = true;
  }
  void Apply(float eased, int) override {
    if (_set) _set(TweenLerp(_start, _end, eased));
  }

 private:
  Getter _get;
  Setter _set;
  Quat _end, _start;
  bool _captured = false;
};

// A tween that runs a function of its progress (punch, shake, paths).
class ProgressTween : public Tween {
 public:
  using Fn = std::function<void(float progress, bool starting)>;
  ProgressTween(Fn fn, float duration, std::function<void()> capture = nullptr)
      : _fn(std::move(fn)), _capture(std::move(capture)) {
    SetDurationInternal(duration);
  }

 protected:
  void Capture() override {
    if (_capture) _capture();
  }
  // Eases shape the progress too, but punch and shake default to linear time.
  void Apply(float eased, int) override {
    if (_fn) _fn(eased, false);
  }

 private:
  Fn _fn;
  std::function<void()> _capture;
};

}  // namespace engine
