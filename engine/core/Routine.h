#pragma once
// Routines: work that spans frames, written as C++20 coroutines that co_await a wait.
//
//   Routine Blink() {
//     co_await WaitForSeconds(0.5f);
//     co_await WaitUntil([this] { return _ready; });
//   }
//   StartRoutine(Blink());
//
// A routine started on a component stops when the component is destroyed, its object is
// deactivated, or StopRoutine/StopAllRoutines is called. Write routines as member
// functions: a coroutine lambda's captures die with the lambda object.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineEntry;

class Routine {
 public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() {
    Handle h = _h;
    _h = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(_h); }

  // co_await SubRoutine(): the sub-routine runs on the same owner; this one waits for it.
  bool await_ready() const noexcept { return !_h; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle _h;
};

// What a suspended routine is waiting for.
enum class WaitKind { Ready, NextFrame, ScaledTime, RealTime, Until, While, EndOfFrame, FixedStep, Other };

struct RoutineEntry {
  Routine::Handle handle;
  RoutineScheduler* scheduler = nullptr;
  Ref<Component> owner;
  bool hasOwner = false;
  unsigned ownerEpoch = 0;
  WaitKind wait = WaitKind::Ready;
  double until = 0;
  long long frameQueued = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineEntry> other;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

// A started routine: test IsDone, stop it, or co_await it from another routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineEntry> e) : _e(std::move(e)) {}
  bool IsDone() const { return !_e || _e->done; }
  bool IsRunning() const { return !IsDone(); }
  explicit operator bool() const { return static_cast<bool>(_e); }
  const std::shared_ptr<RoutineEntry>& Entry() const { return _e; }

  bool await_ready() const noexcept { return IsDone(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineEntry> _e;
};

// --- Waits -----------------------------------------------------------------------------

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Condition waits are tested in the frame loop (after Update, before LateUpdate), never
// inside the call that starts waiting: whoever started the routine gets the rest of the
// call to set things up.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resumes after the frame has been rendered.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes after the next physics step.
struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Anything with `bool keepWaiting() const` (an asset load, a playing audio source) can be
// awaited through this: the routine resumes on the first frame it answers false.
template <typename T>
WaitWhile WaitFor(const T& waitable) {
  return WaitWhile([&waitable] { return waitable.keepWaiting(); });
}

// --- Scheduler -------------------------------------------------------------------------

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const RoutineHandle& h);
  void StopAll();

  // Frame phases.
  void ResumeAfterFixedStep();
  void ResumeUpdatePhase(long long frame, double time, double realTime);
  void ResumeEndOfFrame();

  std::size_t Count() const { return _entries.size(); }
  long long currentFrame() const { return _frame; }
  double Time() const;
  double RealTime() const;
  void SetTimeSource(std::function<double()> scaled, std::function<double()> real) {
    _scaled = std::move(scaled);
    _real = std::move(real);
  }

 private:
  friend class Routine;
  void Resume(RoutineEntry& e);
  void Finish(RoutineEntry& e);
  bool OwnerGone(const RoutineEntry& e) const;
  void Compact();
  std::vector<std::shared_ptr<RoutineEntry>> _entries;
  long long _frame = 0;
  std::function<double()> _scaled, _real;
};

}  // namespace engine
