/*
 * Builds the graph of states, parameters and transitions that animators play. Names are turned
 * into indices as each transition is added, so both of its states must be added first. Nothing
 * here removes or reorders entries, which keeps those indices valid. A bad call is logged and
 * leaves the graph as it was, and the order of adding decides which of several matching
 * transitions is tried first.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Lets TransitionsFrom return a reference even when there is no list for the state.
const std::vector<AnimatorController::Edge> kNoEdges;
}  // namespace

void AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  if (FindState(name) >= 0) {
    Log::Warning("Animator controller: state '" + name + "' already exists; the first one is kept");
    return;
  }
  // A negative speed becomes 0, which holds the state's clock still.
  _states.push_back({std::move(name), std::move(clip), speed > 0 ? speed : 0});
  // One edge list per state, at the same index; the two vectors must grow together.
  _edges.emplace_back();
  // The first state added is the entry until SetEntryState picks another.
  if (_entry < 0) _entry = 0;
}

bool AnimatorController::SetEntryState(const std::string& name) {
  int i = FindState(name);
  if (i < 0) {
    Log::Warning("Animator controller: no state '" + name + "' to enter by");
    return false;
  }
  _entry = i;
  return true;
}

// Declaring a name again updates it in place, so its index stays the same. Animators already
// holding a value for it keep that value.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  if (int i = FindParameter(name); i >= 0) {
    _parameters[i].type = type;
    _parameters[i].defaultValue = defaultValue;
    return;
  }
  _parameters.push_back({std::move(name), type, defaultValue});
}

void AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       const std::string& trigger) {
  // An existing parameter keeps its type. If it is a bool, taking the transition will not reset
  // it, as only triggers are cleared.
  if (FindParameter(trigger) < 0) AddParameter(trigger, AnimatorParameterType::Trigger);
  AnimatorTransition t;
  t.to = to;
  t.When(trigger);
  AddTransition(from, std::move(t));
}

// Has no conditions, so it is taken as soon as its point is reached: 0.5 on a 2 second clip leaves
// after 1 second.
void AnimatorController::AddExitTransition(const std::string& from, const std::string& to, float exitTime) {
  AnimatorTransition t;
  t.to = to;
  t.hasExitTime = true;
  t.exitTime = exitTime;
  AddTransition(from, std::move(t));
}

void AnimatorController::AddTransition(const std::string& from, AnimatorTransition transition) {
  int source = FindState(from);
  if (source < 0) {
    Log::Warning("Animator controller: no state '" + from + "' for the transition to '" + transition.to +
                 "'");
    return;
  }
  Edge e;
  if (Resolve(transition, from, e)) _edges[source].push_back(std::move(e));
}

void AnimatorController::AddAnyStateTransition(AnimatorTransition transition) {
  // Any-state transitions are judged by conditions alone. One that had just an exit time is
  // therefore left with nothing and refused by Resolve.
  transition.hasExitTime = false;
  Edge e;
  if (Resolve(transition, "Any State", e)) _anyState.push_back(std::move(e));
}

// Callers may use `out` only on true, since its target is written before the checks finish. On
// success `t` has been moved from. Both refusals come before parameters are declared, so a refused
// transition adds none here.
bool AnimatorController::Resolve(AnimatorTransition& t, const std::string& from, Edge& out) {
  out.to = FindState(t.to);
  if (out.to < 0) {
    Log::Warning("Animator controller: no state '" + t.to + "' for the transition from '" + from + "'");
    return false;
  }
  // Such a transition would be taken on every frame, bouncing between states forever.
  if (t.conditions.empty() && !t.hasExitTime) {
    Log::Warning("Animator controller: transition '" + from + "' -> '" + t.to +
                 "' has neither conditions nor an exit time and is ignored");
    return false;
  }
  for (auto& c : t.conditions) {
    if (FindParameter(c.parameter) >= 0) continue;
    // On/off tests imply a bool and comparisons a float. A parameter meant as a trigger must be
    // declared beforehand, because a bool made here stays set after use.
    bool flag = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
    Log::Warning("Animator controller: parameter '" + c.parameter + "' was not declared; declaring it as a " +
                 (flag ? "bool" : "float"));
    AddParameter(c.parameter, flag ? AnimatorParameterType::Bool : AnimatorParameterType::Float);
  }
  out.transition = std::move(t);
  return true;
}

int AnimatorController::FindState(const std::string& name) const {
  for (std::size_t i = 0; i < _states.size(); ++i)
    if (_states[i].name == name) return static_cast<int>(i);
  return -1;
}

// Animators store their values by this index, and -1 means the name is unknown.
int AnimatorController::FindParameter(const std::string& name) const {
  for (std::size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

// A state of -1 gets the empty list, so callers can loop without checking. The reference holds
// only until a state is added, since that may move the lists.
const std::vector<AnimatorController::Edge>& AnimatorController::TransitionsFrom(int state) const {
  if (state < 0 || state >= static_cast<int>(_edges.size())) return kNoEdges;
  return _edges[state];
}

}  // namespace engine
