/*
 * Playback walks the current state along its clip. Each step asks how far the state gets before an
 * exit transition, fires the events on that stretch, moves the clock, looks at condition-only
 * transitions, poses the object and, if a transition was chosen, enters its target and goes round
 * again with any time left. Every state change goes through Enter, which resets the clock and pose
 * and bumps _epoch. Events and posing can change or end this animator, so After compares the epoch
 * before anything more is done with the old state.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <optional>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Enough for any real chain of clips in one frame; more means transitions that loop.
constexpr int kMaxStateChangesPerFrame = 16;
// A looping clip far shorter than a frame must not fire its events thousands of times.
constexpr double kMaxPassesPerStep = 64;
// currentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string kNoState;

// An exception ends here, so one failing callback neither skips the remaining receivers nor
// unwinds out of Advance halfway through a step.
void Guarded(const std::function<void()>& call, const std::string& function, const std::string& where) {
  try {
    call();
  } catch (const std::exception& ex) {
    Log::Exception(std::string(ex.what()) + " (in animation event '" + function + "' on " + where + ")");
  } catch (...) {
    Log::Exception("Unknown exception in animation event '" + function + "' on " + where);
  }
}
}  // namespace

// --- set-up -------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  ResetState();
}

// Parameter values are copied in the controller's order, because they are later looked up by its
// index. Without a controller the state becomes -1, which makes Advance return at once.
void Animator::ResetState() {
  _parameters.clear();
  if (_controller)
    for (auto& p : _controller->parameters()) _parameters.push_back(p.defaultValue);
  Enter(_controller ? _controller->entryState() : -1, 0);
  _enteredFrame = CurrentFrame();
}

// _fresh makes events sitting exactly on the start time due, even if the first step is zero
// seconds long. The epoch goes up even when the same state is re-entered, so a restart is noticed
// too. _enteredFrame is left to the callers: Play and ResetState set it, while Take does not,
// because Advance works out the leftover time itself.
void Animator::Enter(int state, double time) {
  _state = state;
  _time = time;
  _fresh = true;
  ++_epoch;
  _pose.Clear();
}

void Animator::OnEnable() {
  World::Current().GetSystem<AnimatorSystem>().Add(this);
  // A state kept through a disable resumes from its old time with a zero step on this frame.
  _enteredFrame = CurrentFrame();
}

void Animator::OnDisable() {
  // Neither the world nor the system is created here if it is missing; there is then nothing to be
  // removed from.
  if (World* w = World::CurrentOrNull())
    if (auto* s = w->FindSystem<AnimatorSystem>()) s->Remove(this);
  if (!_keepStateOnDisable) ResetState();
}

// Gives -1 when there is no world, so a controller can be set without one.
long long Animator::CurrentFrame() const {
  World* w = World::CurrentOrNull();
  return w ? w->clock().frameCount() : -1;
}

void Animator::WarnOnce(const std::string& what) {
  // The whole text is the key, so different problems are each logged once per animator.
  if (_warned.insert(what).second) Log::Warning("Animator on '" + name() + "': " + what);
}

// --- states and parameters ----------------------------------------------------------------

void Animator::Play(const std::string& state, float normalizedTime) {
  int i = _controller ? _controller->FindState(state) : -1;
  if (i < 0) {
    WarnOnce("no state '" + state + "' to play");
    return;
  }
  // The start is given in passes: 0.5 on a 2 second clip starts at 1 second. Negative values start
  // at 0.
  Enter(i, (normalizedTime > 0 ? normalizedTime : 0) * Length(i));
  _enteredFrame = CurrentFrame();
}

bool Animator::HasState(const std::string& state) const {
  return _controller && _controller->FindState(state) >= 0;
}

const std::string& Animator::currentStateName() const {
  if (!_controller || _state < 0) return kNoState;
  return _controller->states()[_state].name;
}

// A state without a clip counts as one second long, so exit times still work there: 0.5 means half
// a second. Callers must have checked the controller and the index.
double Animator::Length(int state) const {
  const auto& clip = _controller->states()[state].clip;
  return clip ? clip->length() : 1.0;
}

float Animator::normalizedTime() const {
  if (!_controller || _state < 0) return 0;
  double len = Length(_state);
  // A clip of no length reads as one finished pass, which avoids dividing by zero.
  return static_cast<float>(len > 0 ? _time / len : 1.0);
}

float Animator::currentStateLength() const {
  return _controller && _state >= 0 ? static_cast<float>(Length(_state)) : 0.0f;
}

int Animator::ParameterIndex(const std::string& name) const {
  return _controller ? _controller->FindParameter(name) : -1;
}

// An unknown name reads as 0 without a warning, unlike SetParameter. A parameter declared after
// this animator copied its values reads as its default until it is set.
float Animator::Parameter(const std::string& name) const {
  int i = ParameterIndex(name);
  if (i < 0) return 0;
  if (i < static_cast<int>(_parameters.size())) return _parameters[i];
  return _controller->parameters()[i].defaultValue;
}

void Animator::SetParameter(const std::string& name, float value) {
  int i = ParameterIndex(name);
  if (i < 0) {
    WarnOnce("parameter '" + name + "' does not exist");
    return;
  }
  // The controller may have gained parameters since this animator took it.
  const auto& declared = _controller->parameters();
  // Fills the gap with defaults so positions keep matching the controller's. With two values held,
  // setting index 4 appends defaults for 2, 3 and 4, then overwrites the last.
  while (static_cast<int>(_parameters.size()) <= i)
    _parameters.push_back(declared[_parameters.size()].defaultValue);
  _parameters[i] = value;
}

void Animator::SetTrigger(const std::string& name) { SetParameter(name, 1); }
void Animator::ResetTrigger(const std::string& name) { SetParameter(name, 0); }
void Animator::SetBool(const std::string& name, bool value) { SetParameter(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(const std::string& name) const { return Parameter(name) != 0; }
void Animator::SetInteger(const std::string& name, int value) {
  SetParameter(name, static_cast<float>(value));
}
int Animator::GetInteger(const std::string& name) const {
  // Rounds to the nearest whole number, halves away from zero, rather than cutting off the
  // fraction.
  return static_cast<int>(std::lround(Parameter(name)));
}
void Animator::SetFloat(const std::string& name, float value) { SetParameter(name, value); }
float Animator::GetFloat(const std::string& name) const { return Parameter(name); }

void Animator::SetEventHandler(const std::string& function, std::function<void()> handler) {
  if (handler)
    _handlers[function] = std::move(handler);
  else
    _handlers.erase(function);
}

// --- transitions --------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // All conditions must hold. An empty list holds too, which is how a plain exit-time transition
  // passes.
  for (const auto& c : t.conditions) {
    float v = Parameter(c.parameter);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // An exact comparison, so it suits whole numbers better than computed fractions.
        ok = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

const AnimatorController::Edge* Animator::TriggeredTransition() const {
  // Any-state transitions come before the state's own, and within each list the first added that
  // holds wins. The result points into the controller, so it must be copied before callbacks run.
  for (const auto& e : _controller->AnyStateTransitions())
    if ((e.to != _state || e.transition.canTransitionToSelf) && ConditionsHold(e.transition)) return &e;
  for (const auto& e : _controller->TransitionsFrom(_state))
    if (!e.transition.hasExitTime && ConditionsHold(e.transition)) return &e;
  return nullptr;
}

// Turns an exit time in passes into seconds on the state's clock. One-shots, and exit times of 1
// or more, have a single fixed point: 1.5 on a 2 second clip is 3 seconds.
double Animator::ExitPoint(const AnimatorTransition& t) const {
  double len = Length(_state);
  const auto& clip = _controller->states()[_state].clip;
  double exit = t.exitTime > 0 ? t.exitTime : 0;
  if (!clip || !clip->loop() || len <= 0 || exit >= 1) return exit * len;
  // On a loop, the next pass's point at or after now.
  double pass = std::ceil(_time / len - exit - 1e-9);
  // For a 2 second loop with exit time 0.25 at 3 seconds, 1.5 - 0.25 rounds up to pass 2, giving
  // 4.5 seconds. The small tolerance keeps a point reached exactly now from slipping to the next
  // pass.
  return ((pass > 0 ? pass : 0) + exit) * len;
}

// Picks the earliest exit due by `to`; on a tie the one added first stays. `at` is written only
// when an edge is returned.
const AnimatorController::Edge* Animator::ExitTransition(double from, double to, double& at) const {
  const AnimatorController::Edge* best = nullptr;
  for (const auto& e : _controller->TransitionsFrom(_state)) {
    if (!e.transition.hasExitTime || !ConditionsHold(e.transition)) continue;
    double point = ExitPoint(e.transition);
    if (point > to + 1e-9) continue;
    // Conditions that come true after the exit time take the transition at once.
    double when = point > from ? point : from;
    if (!best || when < at) {
      best = &e;
      at = when;
    }
  }
  return best;
}

void Animator::Take(const AnimatorController::Edge& edge) {
  // Uses up just the triggers this transition names. Other triggers stay set, and bools and
  // numbers keep their values.
  for (const auto& c : edge.transition.conditions) {
    int i = ParameterIndex(c.parameter);
    if (i >= 0 && i < static_cast<int>(_parameters.size()) &&
        _controller->parameters()[i].type == AnimatorParameterType::Trigger)
      _parameters[i] = 0;
  }
  Enter(edge.to, 0);
}

// --- playback -----------------------------------------------------------------------------

void Animator::FrameStep(float dt, float unscaledDt) {
  float step = _updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt;
  // Entered during this frame: its clock starts now.
  if (_enteredFrame == CurrentFrame()) step = 0;
  // A zero step still matters: it fires the events at the start time and shows the first pose on
  // the entering frame.
  Advance(step);
}

Animator::Flow Animator::After(const Ref<Animator>& self, unsigned epoch) const {
  if (!self || !isActiveAndEnabled()) return Flow::Stop;
  if (_epoch != epoch) return _controller && _state >= 0 ? Flow::Restart : Flow::Stop;
  return Flow::Go;
}

void Animator::Advance(float seconds) {
  if (!_controller || _state < 0 || !isActiveAndEnabled()) return;
  // At speed 0 time stands still, but transitions are still examined, so a trigger can change the
  // state of a frozen animator.
  double dt = seconds > 0 ? static_cast<double>(seconds) * _speed : 0;
  // Exit times may chain several states in one frame; conditions are looked at once a
  // frame, so two states whose conditions both hold do not bounce back and forth.
  bool conditionsLooked = false;
  for (int hop = 0; hop < kMaxStateChangesPerFrame; ++hop) {
    double rate = _controller->states()[_state].speed;
    double from = _time, at = 0;
    const AnimatorController::Edge* exit = ExitTransition(from, from + dt * rate, at);
    // With 0.1 seconds left, speed 2, and an exit 0.1 clip seconds ahead, the state uses 0.05 real
    // seconds and hands 0.05 to the next one.
    double reached = exit ? at : from + dt * rate;
    std::optional<AnimatorController::Edge> next;
    if (exit) next = *exit;  // a copy: callbacks below may change the controller

    // Events run before the clock is written. If a callback enters another state, the write below
    // is skipped and the new state's start time survives.
    Flow flow = FireEvents(from, reached, _fresh);
    if (flow == Flow::Go) {
      _time = reached;
      _fresh = false;
      // An exit found on this step takes precedence, and the conditions are then left for the next
      // state in the chain.
      if (!next && !conditionsLooked) {
        conditionsLooked = true;
        if (const auto* t = TriggeredTransition()) next = *t;
      }
      flow = ApplyPose();  // the state being left lands on its last frame first
    }
    if (flow == Flow::Stop) return;
    if (flow == Flow::Restart || !next) {
      if (flow == Flow::Go) return;  // settled in this state for the frame
      dt = 0;                        // a callback jumped to another state, which starts now
      continue;
    }
    // Time the state used up goes away; the next state plays the rest of the step. A
    // transition taken on a trigger happens at the frame's time, so it leaves none.
    dt = next->transition.hasExitTime && rate > 0 ? std::max(0.0, dt - (reached - from) / rate) : 0;
    Take(*next);
  }
  WarnOnce("changed state " + std::to_string(kMaxStateChangesPerFrame) +
           " times in one frame; its transitions may go round in a circle");
  // Shows the state entered last. Its opening events have not fired, and _fresh keeps them due for
  // the next step.
  ApplyPose();
}

Animator::Flow Animator::FireEvents(double from, double to, bool inclusive) {
  std::shared_ptr<const AnimationClip> clip = _controller->states()[_state].clip;
  if (!clip || clip->events().empty()) return Flow::Go;
  // Names are gathered before any is called, so a callback may replace the controller without
  // disturbing the walk over the clip.
  std::vector<std::string> due;
  auto collect = [&](double a, bool fromIncluded, double b) {
    for (const auto& e : clip->events())
      if ((fromIncluded ? e.time >= a : e.time > a) && e.time <= b) due.push_back(e.function);
  };
  double len = clip->length();
  if (!clip->loop() || len <= 0) {
    // The start is excluded unless the state is fresh, so an event on the border of two steps
    // fires once. Past the clip's end the range is empty.
    collect(from, inclusive, std::min(to, len));
  } else {
    // On a 1 second loop, a step from 0.9 to 1.2 covers pass 0 after 0.9 up to 1.0, then pass 1
    // from 0 up to 0.2. When the step is too long, the oldest passes are dropped.
    double first = std::floor(from / len), last = std::floor(to / len);
    if (last - first > kMaxPassesPerStep) first = last - kMaxPassesPerStep;
    for (double pass = first; pass <= last; ++pass) {
      double base = pass * len, a = from - base;
      bool fromIncluded = inclusive;
      if (a < 0) {  // a pass that starts inside this step: its time 0 is due
        a = 0;
        fromIncluded = true;
      }
      collect(a, fromIncluded, std::min(to - base, len));
    }
  }
  Ref<Animator> self(this);
  unsigned epoch = _epoch;
  for (const auto& function : due) {
    Fire(function);
    // Events still waiting belong to the state that was left, so they are dropped when a callback
    // changes state or stops the animator.
    if (Flow f = After(self, epoch); f != Flow::Go) return f;
  }
  return Flow::Go;
}

void Animator::Fire(const std::string& function) {
  Ref<Animator> self(this);
  // Built up front because the name cannot be read once a callback has destroyed the animator.
  std::string where = "'" + name() + "'";
  std::function<void()> handler;
  // A copy, since the handler may replace or remove its own entry while it runs.
  if (auto it = _handlers.find(function); it != _handlers.end()) handler = it->second;
  std::vector<std::pair<Ref<Component>, IAnimationEventReceiver*>> receivers;
  for (IAnimationEventReceiver* r : gameObject().GetComponents<IAnimationEventReceiver>())
    receivers.emplace_back(dynamic_cast<Component*>(r), r);

  bool handled = false;
  if (handler) {
    // Set before the call, so a handler that throws still counts as having taken the event.
    handled = true;
    Guarded(handler, function, where);
  }
  for (auto& [alive, receiver] : receivers) {
    if (!self) return;  // the handler took the animator away; the event ends with it
    if (!alive) continue;
    // The receiver is called before `handled` is consulted; the other way round, a handled event
    // would never reach the later receivers.
    Guarded([&, r = receiver] { handled = r->OnAnimationEvent(function) || handled; }, function, where);
  }
  if (self && !handled) WarnOnce("animation event '" + function + "' has no receiver");
}

Animator::Flow Animator::ApplyPose() {
  const AnimatorState& s = _controller->states()[_state];
  if (!s.clip) return Flow::Go;
  // Enter and Rebind clear the pose, so targets are looked up here once per state entry rather
  // than on each frame.
  if (_pose.clip() != s.clip.get()) {
    std::vector<std::string> problems;
    _pose.Bind(s.clip, transform(), problems);
    for (const auto& p : problems) WarnOnce("clip '" + s.clip->name() + "': " + p);
  }
  double len = s.clip->length(), t = _time;
  if (len <= 0) {
    t = 0;
  } else if (s.clip->loop()) {
    // On a 2 second loop, 2.5 seconds shows 0.5, while exactly 2 shows the end of the clip instead
    // of its start.
    t = std::fmod(_time, len);
    if (t == 0 && _time > 0) t = len;  // a pass that just ended shows its last frame
  } else if (t > len) {
    t = len;
  }
  Ref<Animator> self(this);
  unsigned epoch = _epoch;
  _pose.Apply(static_cast<float>(t));
  // Posing gets the same check as a callback, so Advance notices if it disabled the animator or
  // changed its state.
  return After(self, epoch);
}

}  // namespace engine
