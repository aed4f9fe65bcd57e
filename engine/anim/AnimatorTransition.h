#pragma once
// A way out of a state: taken at once when every condition holds and, for exit-time
// transitions, once the state's normalized time has reached `exitTime`. Transitions
// are instant (no cross-fade).
#include <string>
#include <vector>

namespace engine {

enum class AnimatorConditionMode {
  If,     // bool or trigger set
  IfNot,  // bool clear
  Greater,
  Less,
  Equals,
  NotEqual,
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string to;  // destination state
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  // Normalized time of the source state: 1 = when its clip ends. Below 1 on a looping
  // clip it means "at that point of the next pass".
  float exitTime = 1;
  // Any-state transitions only: whether one may restart the state it leads to. Off, a
  // bool that stays set does not restart its state on every frame.
  bool canTransitionToSelf = false;

  AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                           float threshold = 0) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
};

}  // namespace engine
