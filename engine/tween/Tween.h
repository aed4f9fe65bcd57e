#pragma once
// Tweens: a value moving from where it is to where it should be over a duration, on an
// ease, with delays, loops and callbacks. Tweens are driven by the TweenManager after the
// frame's routines; a tween whose target object is gone dies quietly.
//
//   tween::Move(transform, {0, 2, 0}, 0.5f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ease/Ease.h"

namespace engine {

class Tween;
using TweenHandle = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo, Incremental };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;

  // --- settings (each returns the tween, to chain)
  TweenHandle SetEase(Ease ease);
  TweenHandle SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  TweenHandle SetDelay(float seconds);
  // loops = -1 repeats for ever.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
  // Unscaled tweens keep running while the game's time scale is 0.
  TweenHandle SetUpdate(bool unscaledTime);
  TweenHandle SetTarget(Object* target);
  TweenHandle SetId(std::string id);
  TweenHandle OnStart(std::function<void()> fn);
  TweenHandle OnUpdate(std::function<void()> fn);
  // Runs at once if the tween already completed (a zero-length tween completes in the
  // call that makes it).
  TweenHandle OnComplete(std::function<void()> fn);
  TweenHandle OnKill(std::function<void()> fn);

  // --- control
  // Kill stops the tween where it is; with complete = true it first jumps to the end and
  // runs its completion callback.
  void Kill(bool complete = false);
  void Complete();
  void Pause() { _paused = true; }
  void Play() { _paused = false; }

  // --- state
  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return !_killed && !_paused && !_complete; }
  bool IsComplete() const { return _complete; }
  float Duration(bool includeLoops = true) const;
  float Delay() const { return _delay; }
  float Elapsed() const { return _elapsed; }
  const std::string& Id() const { return _id; }
  bool HasTarget(const Object* target) const { return _hasTarget && _target.Get() == target; }
  bool TargetGone() const { return _hasTarget && !_target; }
  bool unscaled() const { return _unscaled; }
  bool inSequence() const { return _inSequence; }

  // --- driving (the manager and sequences call these)
  // Advances by a step of time, delay first.
  void Advance(float dt);
  // Moves to `t` seconds past the delay (t may be negative: still waiting).
  void GotoElapsed(float t);
  // Called when a sequence adopts the tween: undoes anything applied so far.
  virtual void ResetForSequence();

 protected:
  Tween() = default;
  // Captures the start value (first time the tween plays).
  virtual void Capture() {}
  // Applies eased progress (0 = start, 1 = end) for the given loop.
  virtual void Apply(float eased, int loopIndex) = 0;
  // Called when an Incremental loop starts over.
  float Eased(float t) const;
  void FinishIfZeroLength();
  void SetDurationInternal(float d) { _duration = d < 0 ? 0 : d; }
  float duration() const { return _duration; }

 private:
  void ApplyAt(float t);
  void MarkComplete();

  float _duration = 0;
  float _delay = 0;
  float _delayElapsed = 0;
  float _elapsed = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = Ease::OutQuad;
  EaseShape _shape{};
  bool _unscaled = false;
  bool _started = false;
  bool _complete = false;
  bool _killed = false;
  bool _paused = false;
  bool _inSequence = false;
  bool _hasTarget = false;
  Ref<Object> _target;
  std::string _id;
  std::function<void()> _onStart, _onUpdate, _onComplete, _onKill;
  friend class SequenceTween;
};

}  // namespace engine
