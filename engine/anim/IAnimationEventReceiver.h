#pragma once
// A component on the animator's object that wants the clips' events. Every receiver
// on the object hears every event; return true when the function name meant something
// to you, so a name nobody knows can be reported.
#include <string>

namespace engine {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const std::string& function) = 0;
};

}  // namespace engine
