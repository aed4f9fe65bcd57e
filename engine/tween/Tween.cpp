/*
 * Runs the clock of a single tween. Advance uses up the delay, GotoElapsed moves the elapsed time
 * and runs the callbacks, and ApplyAt turns that time into a pass and an eased progress for Apply.
 * Kill and Complete reach the end through GotoElapsed too, so they go through the same start,
 * update and completion steps. A negative loop count means endless, and such a tween never
 * completes by itself or by a call.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
void Run(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& ex) {
    Log::Exception(std::string("Tween ") + what + " callback threw: " + ex.what());
  }
}
}  // namespace

TweenHandle Tween::SetEase(Ease ease) {
  _ease = ease;
  return shared_from_this();
}
TweenHandle Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  _ease = ease;
  _shape.overshoot = overshootOrAmplitude;
  _shape.amplitude = overshootOrAmplitude;
  _shape.period = period;
  return shared_from_this();
}
TweenHandle Tween::SetDelay(float seconds) {
  _delay = seconds > 0 ? seconds : 0;
  return shared_from_this();
}
TweenHandle Tween::SetLoops(int loops, LoopType type) {
  _loops = loops == 0 ? 1 : loops;
  _loopType = type;
  return shared_from_this();
}
TweenHandle Tween::SetUpdate(bool unscaledTime) {
  _unscaled = unscaledTime;
  return shared_from_this();
}
TweenHandle Tween::SetTarget(Object* target) {
  _target = target;
  _hasTarget = target != nullptr;
  return shared_from_this();
}
TweenHandle Tween::SetId(std::string id) {
  _id = std::move(id);
  return shared_from_this();
}
TweenHandle Tween::OnStart(std::function<void()> fn) {
  _onStart = std::move(fn);
  return shared_from_this();
}
TweenHandle Tween::OnUpdate(std::function<void()> fn) {
  _onUpdate = std::move(fn);
  return shared_from_this();
}
TweenHandle Tween::OnComplete(std::function<void()> fn) {
  // A tween that has already finished would not reach its completion step again, so the handler
  // runs at once. Inside a sequence it is stored instead.
  if (_complete && !_inSequence) {
    Run(fn, "completion");
  } else {
    _onComplete = std::move(fn);
  }
  return shared_from_this();
}
TweenHandle Tween::OnKill(std::function<void()> fn) {
  _onKill = std::move(fn);
  return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return _duration;
  if (_loops < 0) return INFINITY;
  return _duration * static_cast<float>(_loops);
}

float Tween::Eased(float t) const { return EvaluateEase(_ease, t, _shape); }

void Tween::Kill(bool complete) {
  if (_killed) return;
  // Must come before _killed is set, since GotoElapsed does nothing on a killed tween. Completion
  // callbacks therefore run before the kill callback.
  if (complete && !_complete && _loops >= 0 && !TargetGone()) GotoElapsed(Duration());
  _killed = true;
  Run(_onKill, "kill");
}

void Tween::Complete() {
  if (_killed || _complete || _loops < 0 || TargetGone()) return;
  GotoElapsed(Duration());
}

void Tween::Advance(float dt) {
  if (_killed || _complete || _paused) return;
  if (_delayElapsed < _delay) {
    _delayElapsed += dt;
    if (_delayElapsed < _delay) return;
    // Time left over from the frame that ends the delay goes to the tween: delay 0.5, waited 0.48
    // and a step of 0.05 leave 0.03.
    dt = _delayElapsed - _delay;
    _delayElapsed = _delay;
  }
  GotoElapsed(_elapsed + dt);
}

void Tween::ApplyAt(float t) {
  // Without a length there is nothing to divide by, so the end value is applied at once.
  if (_duration <= 0) {
    Apply(Eased(1), 0);
    return;
  }
  float full = Duration();
  int loopIndex;
  float local;
  // The exact end belongs to the last pass. With duration 2 and 3 loops, t = 6 gives pass 2 at
  // local time 2; the floor below would give pass 3 at 0, the start of a pass that does not exist.
  if (_loops >= 0 && t >= full) {
    loopIndex = _loops - 1;
    local = _duration;
  } else {
    loopIndex = static_cast<int>(std::floor(t / _duration));
    local = t - static_cast<float>(loopIndex) * _duration;
  }
  float p = local / _duration;
  // Odd passes run backwards: duration 2 and t = 2.5 give pass 1 with p = 0.25, turned into 0.75.
  // The flip comes before easing, so the way back retraces the same curve.
  if (_loopType == LoopType::Yoyo && (loopIndex % 2) == 1) p = 1 - p;
  Apply(Eased(p), _loopType == LoopType::Incremental ? loopIndex : 0);
}

void Tween::GotoElapsed(float t) {
  if (_killed) return;
  if (t < 0) return;  // still inside the delay a sequence gave it
  if (!_started) {
    _started = true;
    // Happens when the tween first moves, after any delay, and before the first Apply.
    Capture();
    Run(_onStart, "start");
  }
  float full = Duration();
  // Frame steps summed in floats fall a hair short of the end; a tenth of a millisecond
  // is far below a frame, so it counts as there.
  if (_loops >= 0 && t > full - 1e-4f) t = full;
  _elapsed = t;
  ApplyAt(_elapsed);
  Run(_onUpdate, "update");
  // A sequence may send a finished child to its end again and again; the _complete test keeps its
  // completion callback to one run.
  if (_loops >= 0 && _elapsed >= full && !_complete) MarkComplete();
}

void Tween::MarkComplete() {
  _complete = true;
  // Runs a copy, because the callback may call OnComplete and replace the stored function while it
  // is executing.
  auto fn = _onComplete;
  Run(fn, "completion");
}

void Tween::FinishIfZeroLength() {
  // With a delay set, a zero-length tween waits for Advance instead.
  if (_duration <= 0 && _delay <= 0) GotoElapsed(0);
}

// Makes the tween start afresh under the sequence's clock. The delay counter is left alone because
// the sequence calls GotoElapsed directly and subtracts the delay itself.
void Tween::ResetForSequence() {
  _inSequence = true;
  _complete = false;
  _started = false;
  _elapsed = 0;
}

}  // namespace engine
