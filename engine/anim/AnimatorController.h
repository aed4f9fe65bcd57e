#pragma once
// The shared description of an animator: states playing clips, the parameters and the
// transitions between states. Built once (by a template's builder) and shared by every
// animator that plays it; each animator keeps its own current state and parameter values.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultValue = 0;  // ints as whole numbers, bools and triggers as 0 or 1
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: an empty state that lasts one second
  float speed = 1;                            // 0 holds; playing backwards is not offered
};

class AnimatorController {
 public:
  // A transition resolved to state indices.
  struct Edge {
    int to = -1;
    AnimatorTransition transition;
  };

  // The first state added is the entry state unless SetEntryState picks another.
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
  bool SetEntryState(const std::string& name);
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);

  // `from` → `to` when the trigger is set (the trigger is declared if it is new).
  void AddTransition(const std::string& from, const std::string& to, const std::string& trigger);
  // `from` → `to` when `from` has played to `exitTime` (1 = its end).
  void AddExitTransition(const std::string& from, const std::string& to, float exitTime = 1);
  // Any transition; parameters its conditions name that are not declared yet are
  // declared (If/IfNot as bools, the others as floats) with a warning.
  void AddTransition(const std::string& from, AnimatorTransition transition);
  // Checked before the current state's own transitions, whatever the current state is.
  // Exit time means nothing here and is ignored.
  void AddAnyStateTransition(AnimatorTransition transition);

  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;
  int entryState() const { return _entry; }
  const std::vector<AnimatorState>& states() const { return _states; }
  const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
  const std::vector<Edge>& TransitionsFrom(int state) const;
  const std::vector<Edge>& AnyStateTransitions() const { return _anyState; }

 private:
  bool Resolve(AnimatorTransition& t, const std::string& from, Edge& out);
  std::vector<AnimatorState> _states;
  std::vector<std::vector<Edge>> _edges;  // by source state
  std::vector<Edge> _anyState;
  std::vector<AnimatorParameter> _parameters;
  int _entry = -1;
};

}  // namespace engine
