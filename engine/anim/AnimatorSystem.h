#pragma once
// Steps every enabled animator once per frame, after Update and the routines, in the
// order they were enabled.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/System.h"

namespace engine {

class Animator;

class AnimatorSystem : public System {
 public:
  // The system of the current world (created on first use).
  static AnimatorSystem& Current();

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void AfterRoutines(float dt, float unscaledDt) override;
  std::size_t Count() const { return _animators.size(); }

 private:
  std::vector<Ref<Animator>> _animators;
};

}  // namespace engine
