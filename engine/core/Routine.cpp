/*
 * Runs coroutines across frames. Start takes the handle out of a Routine, puts it in a shared
 * RoutineEntry and resumes it; a co_await that suspends records on that entry what it waits for,
 * and the phase methods resume the entries that are due. Finish destroys the frame of a started
 * coroutine, but the entry stays listed until Compact runs at the end of the update phase. Without
 * time sources both clocks read 0.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Waits finish a hair early rather than a frame late when float steps round down.
constexpr double kTimeTolerance = 1e-5;

RoutineEntry& EntryOf(Routine::Handle h) { return *h.promise().entry; }
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_h) _h.destroy();
    _h = o._h;
    o._h = {};
  }
  return *this;
}

Routine::~Routine() {
  // Only a routine that was not started still owns its frame here; Start empties _h through
  // Release, so the frame isn't destroyed twice.
  if (_h) _h.destroy();
}

bool Routine::await_suspend(Handle parent) {
  RoutineEntry& pe = EntryOf(parent);
  Component* owner = pe.hasOwner ? pe.owner.Get() : nullptr;
  RoutineHandle child = pe.scheduler->Start(std::move(*this), owner);
  // Start has already run the child to its first wait. If it finished there, returning false lets
  // the parent carry on within the same call.
  if (child.IsDone()) return false;
  pe.wait = WaitKind::Other;
  pe.other = child.Entry();
  return true;
}

void RoutineHandle::await_suspend(Routine::Handle h) const {
  RoutineEntry& e = EntryOf(h);
  e.wait = WaitKind::Other;
  e.other = _e;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineEntry& e = EntryOf(h);
  e.wait = WaitKind::ScaledTime;
  // The deadline is fixed when the wait begins: at time 2.0 a wait of 0.5 is due in the first
  // update phase whose time reaches 2.5, less the tolerance.
  e.until = e.scheduler->Time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  RoutineEntry& e = EntryOf(h);
  e.wait = WaitKind::RealTime;
  e.until = e.scheduler->RealTime() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineEntry& e = EntryOf(h);
  e.wait = WaitKind::NextFrame;
  e.frameQueued = e.scheduler->currentFrame();
}

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineEntry& e = EntryOf(h);
  e.wait = WaitKind::Until;
  e.condition = std::move(condition);
}

void WaitWhile::await_suspend(Routine::Handle h) {
  RoutineEntry& e = EntryOf(h);
  e.wait = WaitKind::While;
  e.condition = std::move(condition);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const { EntryOf(h).wait = WaitKind::EndOfFrame; }

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const { EntryOf(h).wait = WaitKind::FixedStep; }

// --- scheduler ---------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { StopAll(); }

double RoutineScheduler::Time() const { return _scaled ? _scaled() : 0.0; }
double RoutineScheduler::RealTime() const { return _real ? _real() : 0.0; }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  auto entry = std::make_shared<RoutineEntry>();
  entry->handle = routine.Release();
  entry->scheduler = this;
  if (!entry->handle) {
    entry->done = true;
    return RoutineHandle(entry);
  }
  // Must be set before the first resume, because the awaiters find their entry through the
  // promise.
  entry->handle.promise().entry = entry.get();
  if (owner) {
    entry->owner = owner;
    entry->hasOwner = true;
    entry->ownerEpoch = owner->_routineEpoch;
  }
  // Listed before its first run, so routines it starts come after it and a StopAll made during
  // that run reaches it.
  _entries.push_back(entry);
  // Like the engine we mirror, a routine runs up to its first wait inside the call.
  Resume(*entry);
  return RoutineHandle(entry);
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
  auto& e = h.Entry();
  if (!e || e->done) return;
  // A coroutine can't be destroyed while it is executing, so one that stops itself is only
  // flagged, and Resume finishes it at its next suspension.
  e->stopRequested = true;
  if (!e->running) Finish(*e);
}

void RoutineScheduler::StopAll() {
  for (auto& e : _entries) {
    if (e->done) continue;
    e->stopRequested = true;
    if (!e->running) Finish(*e);
  }
}

bool RoutineScheduler::OwnerGone(const RoutineEntry& e) const {
  if (!e.hasOwner) return false;
  Component* c = e.owner.Get();
  // The epoch was copied at start, so changing the component's counter ends its earlier routines
  // while the component itself lives on.
  return !c || c->_routineEpoch != e.ownerEpoch;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
  if (e.done) return;
  if (OwnerGone(e)) {
    Finish(e);
    return;
  }
  // The old wait is cleared before resuming because the next co_await writes its own wait during
  // resume(); clearing afterwards would erase it.
  e.wait = WaitKind::Ready;
  e.condition = nullptr;
  e.other.reset();
  e.running = true;
  e.handle.resume();
  e.running = false;
  if (e.handle.done() || e.stopRequested) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
  if (e.done) return;
  // Set first, so a nested call made while logging or destroying the frame returns at once.
  e.done = true;
  if (e.handle) {
    if (auto err = e.handle.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& ex) {
        Log::Exception(std::string("Routine stopped by an exception: ") + ex.what());
      } catch (...) {
        Log::Exception("Routine stopped by an unknown exception");
      }
    }
    e.handle.destroy();
    e.handle = {};
  }
  e.condition = nullptr;
  e.other.reset();
}

void RoutineScheduler::ResumeAfterFixedStep() {
  // Indexes up to a fixed count, because a resumed routine may start others and the push can
  // reallocate the vector, which would invalidate iterators.
  std::size_t n = _entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = _entries[i].get();
    if (!e->done && e->wait == WaitKind::FixedStep) Resume(*e);
  }
}

void RoutineScheduler::ResumeUpdatePhase(long long frame, double time, double realTime) {
  _frame = frame;
  std::size_t n = _entries.size();  // routines started during this pass wait for the next
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = _entries[i].get();
    if (e->done) continue;
    if (OwnerGone(*e)) {
      Finish(*e);
      continue;
    }
    bool due = false;
    try {
      switch (e->wait) {
        case WaitKind::Ready: due = true; break;
        case WaitKind::NextFrame: due = frame > e->frameQueued; break;
        case WaitKind::ScaledTime: due = time + kTimeTolerance >= e->until; break;
        case WaitKind::RealTime: due = realTime + kTimeTolerance >= e->until; break;
        case WaitKind::Until: due = !e->condition || e->condition(); break;
        case WaitKind::While: due = !e->condition || !e->condition(); break;
        // A child started by co_await sits after its parent in the list, so if it finishes in this
        // pass, the parent resumes in the next one.
        case WaitKind::Other: due = !e->other || e->other->done; break;
        case WaitKind::EndOfFrame:
        case WaitKind::FixedStep: due = false; break;
      }
    } catch (const std::exception& ex) {
      Log::Exception(std::string("Routine wait condition threw: ") + ex.what());
      // Ends the routine, since otherwise the same condition would be tested again next frame.
      Finish(*e);
      continue;
    }
    if (due) Resume(*e);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  std::size_t n = _entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineEntry* e = _entries[i].get();
    if (!e->done && e->wait == WaitKind::EndOfFrame) Resume(*e);
  }
}

void RoutineScheduler::Compact() {
  // A RoutineHandle shares ownership of its entry, so IsDone still works after the entry leaves
  // this list.
  std::erase_if(_entries, [](const std::shared_ptr<RoutineEntry>& e) { return e->done; });
}

}  // namespace engine
