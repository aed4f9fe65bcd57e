#pragma once
// Progress of the curtain's closing animation, reported by events placed in its clip.
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace VedeZerEdodoz {

class SceneTransitionEventHandler : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  static inline bool isHalfTransitionDone = false;
  static inline bool IsLoadAnimationComplete = false;

  void OnLoadingAnimationStart() {
    isHalfTransitionDone = false;
    IsLoadAnimationComplete = false;
  }
  void HalfCloseAnimationDone() { isHalfTransitionDone = true; }
  void OnLoadingAnimationComplete() { IsLoadAnimationComplete = true; }

  // Animation events arrive by name.
  bool OnAnimationEvent(const std::string& function) override;
};

// A second event target on the curtain: touches off and on from inside the animations.
class SceneTransitionAnimHandler : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  void DisableTouch();
  void EnableTouch();
  bool OnAnimationEvent(const std::string& function) override;
};

}  // namespace VedeZerEdodoz
