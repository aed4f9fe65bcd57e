#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Current() { return World::Current().GetSystem<AnimatorSystem>(); }

void AnimatorSystem::Add(Animator* animator) {
  for (auto& a : _animators)
    if (a.Get() == animator) return;
  _animators.emplace_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
  std::erase_if(_animators, [animator](const Ref<Animator>& a) { return !a || a.Get() == animator; });
}

void AnimatorSystem::AfterRoutines(float dt, float unscaledDt) {
  // A copy: animation events may enable, disable or destroy animators.
  auto animators = _animators;
  for (auto& ref : animators) {
    Animator* a = ref.Get();
    if (!a || !a->isActiveAndEnabled()) continue;
    // The frame loop does not guard systems, so one bad animator must not take every
    // other one (and the frame) down with it.
    std::string where = a->name();
    try {
      a->FrameStep(dt, unscaledDt);
    } catch (const std::exception& ex) {
      Log::Exception(std::string(ex.what()) + " (in Animator on " + where + ")");
    } catch (...) {
      Log::Exception("Unknown exception in Animator on " + where);
    }
  }
  std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
