#pragma once
// Delayed and conditional calls, run as routines on the component they are called on
// (so they stop with it).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Library::Extensions {

class BehaviourExtensions {
 public:
  // After `delay` seconds of game time runs `action`, if it is set.
  static engine::RoutineHandle Invoke(engine::Component* mb, std::function<void()> action, float delay);
  // Tests `func` once per frame and runs `action` the first time it is true.
  static engine::RoutineHandle WaitUntilAndInvoke(engine::Component* behaviour, std::function<bool()> func,
                                                  std::function<void()> action);
  // Runs `action` after `delay`, then again every `delay` while `times` counts down to 0
  // (times + 1 runs in all); a negative `times` repeats without end.
  static void InvokeContinuous(engine::Component* behaviour, std::function<void()> action, float delay, int times);
};

}  // namespace Library::Extensions

namespace Kavu::GameUtils {
using ::Library::Extensions::BehaviourExtensions;
}
