#pragma once
// Plays an animator controller on its object: one current state at a time, whose clip
// poses the object and its children each frame, raises the clip's events and follows
// the controller's transitions. Runs after every Update and the routines of the frame
// (AnimatorSystem), so a trigger set in Update is acted on in the same frame.
//
// Time: a state entered at frame time T (by Play, a trigger, enabling) is at 0 on that
// frame, so a clip of d seconds ends at T + d. A frame that steps over an exit time
// hands the rest of its step to the next state, so chained clips keep their timing
// whatever the frame rate, and each event fires exactly once per pass over its time.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/BoundClip.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // scaled game time: pauses with the time scale
  UnscaledTime,  // real time: menus and curtains that run while the game is frozen
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
  }

  // Starts over in the entry state with default parameter values.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

  // Multiplies every state's speed; 0 freezes the animator.
  float speed() const { return _speed; }
  void SetSpeed(float s) { _speed = s > 0 ? s : 0; }
  AnimatorUpdateMode updateMode() const { return _updateMode; }
  void SetUpdateMode(AnimatorUpdateMode m) { _updateMode = m; }
  // Off (the default): disabling the animator sends it back to the entry state with
  // default parameters, so a reused object plays from the start.
  bool keepStateOnDisable() const { return _keepStateOnDisable; }
  void SetKeepStateOnDisable(bool on) { _keepStateOnDisable = on; }

  // Jumps to a state at once, restarting it when it is the current one.
  void Play(const std::string& state, float normalizedTime = 0);
  bool HasState(const std::string& state) const;

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // The current state ("" without a controller).
  const std::string& currentStateName() const;
  bool IsInState(const std::string& state) const {
    return !_controller ? false : currentStateName() == state;
  }
  // Passes through the current state's clip: 0.5 halfway through the first pass, 2.25
  // a quarter into the third pass of a loop. Keeps growing after a one-shot clip ends.
  float normalizedTime() const;
  float stateTime() const { return static_cast<float>(_time); }
  // Seconds of one pass of the current state's clip.
  float currentStateLength() const;
  // Transitions are instant, so the animator is never between two states.
  bool IsInTransition() const { return false; }

  // Called, before the receivers on the object, when a clip raises `function`. An
  // empty handler removes it.
  void SetEventHandler(const std::string& function, std::function<void()> handler);

  // Moves the animator by `seconds` right now, beyond the frame loop (previews, tools).
  void Advance(float seconds);
  // Looks the clip's targets up again (after children were added or renamed).
  void Rebind() { _pose.Clear(); }

  std::string TypeName() const override { return "Animator"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  friend class AnimatorSystem;
  enum class Flow { Go, Stop, Restart };

  void FrameStep(float dt, float unscaledDt);
  void ResetState();
  void Enter(int state, double time);
  void Take(const AnimatorController::Edge& edge);
  const AnimatorController::Edge* TriggeredTransition() const;
  const AnimatorController::Edge* ExitTransition(double from, double to, double& at) const;
  double ExitPoint(const AnimatorTransition& t) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  double Length(int state) const;
  Flow FireEvents(double from, double to, bool inclusive);
  void Fire(const std::string& function);
  Flow ApplyPose();
  Flow After(const Ref<Animator>& self, unsigned epoch) const;

  int ParameterIndex(const std::string& name) const;
  float Parameter(const std::string& name) const;
  void SetParameter(const std::string& name, float value);
  void WarnOnce(const std::string& what);
  long long CurrentFrame() const;

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<float> _parameters;  // by the controller's parameter index
  int _state = -1;
  double _time = 0;    // seconds into the state, counting every pass
  bool _fresh = true;  // events sitting exactly at _time are still due
  long long _enteredFrame = -1;
  unsigned _epoch = 0;  // bumped on every state change, to notice one made from a callback
  BoundClip _pose;
  float _speed = 1;
  AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
  bool _keepStateOnDisable = false;
  std::map<std::string, std::function<void()>> _handlers;
  std::set<std::string> _warned;
};

}  // namespace engine
