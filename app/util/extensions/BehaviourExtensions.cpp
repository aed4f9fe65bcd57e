/*
 * Turns callbacks into coroutines that a component runs: the two file-local routines wait, on a
 * delay or on a condition, and then call the action if it is set. Invoke and WaitUntilAndInvoke
 * start them on the given component and return the handle, which is empty when the component is
 * null. InvokeContinuous builds repetition out of Invoke, one single-shot routine at a time.
 */
#include "app/util/extensions/BehaviourExtensions.h"

#include "engine/core/Log.h"

namespace Library::Extensions {

namespace {
// Parameters are copied into the coroutine frame, so nothing here outlives its owner.
engine::Routine DelayedCall(std::function<void()> action, float delay) {
  co_await engine::WaitForSeconds(delay);
  if (action) action();
}

engine::Routine WhenTrue(std::function<bool()> func, std::function<void()> action) {
  co_await engine::WaitUntil(std::move(func));
  if (action) action();
}
}  // namespace

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Component* mb, std::function<void()> action, float delay) {
  if (!mb) return {};
  return mb->StartRoutine(DelayedCall(std::move(action), delay));
}

engine::RoutineHandle BehaviourExtensions::WaitUntilAndInvoke(engine::Component* behaviour,
                                                              std::function<bool()> func,
                                                              std::function<void()> action) {
  if (!behaviour) return {};
  return behaviour->StartRoutine(WhenTrue(std::move(func), std::move(action)));
}

void BehaviourExtensions::InvokeContinuous(engine::Component* behaviour, std::function<void()> action, float delay,
                                           int times) {
  engine::Log::Info("Times: " + std::to_string(times));
  // The next wait is booked only after the action has returned. With times = 2 the links carry 2,
  // 1 and 0, and the last books nothing; -1 is passed on unchanged.
  Invoke(
      behaviour,
      [behaviour, action, delay, times] {
        if (action) action();
        if (times > 0)
          InvokeContinuous(behaviour, action, delay, times - 1);
        else if (times < 0)
          InvokeContinuous(behaviour, action, delay, times);
      },
      delay);
}

}  // namespace Library::Extensions
