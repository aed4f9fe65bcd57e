/*
 * Places child tweens and callbacks at start times on one timeline and plays them from there.
 * Adopt takes a child away from the manager, and Recalculate sets the sequence's duration to the
 * latest end of its items. Apply turns eased progress into a timeline time and passes each child
 * its own elapsed time. Set a child's delay before adding it, because a later change does not move
 * the items already placed after it.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// An endless child counts with its delay only; an infinite length would make the timeline time in
// Apply meaningless.
float SequenceTween::Length(const Item& i) const {
  if (!i.tween) return 0;
  float d = i.tween->Duration();
  return i.tween->Delay() + (std::isinf(d) ? 0 : d);
}

void SequenceTween::Recalculate() {
  float end = 0;
  for (auto& i : _items) end = std::max(end, i.start + Length(i));
  SetDurationInternal(end);
}

void SequenceTween::Adopt(const TweenHandle& t) {
  // A tween in a sequence is driven by the sequence, not by the manager.
  t->ResetForSequence();
  if (auto* m = TweenManager::CurrentOrNull()) m->Remove(t);
}

TweenHandle SequenceTween::Append(const TweenHandle& t) {
  if (!t) return shared_from_this();
  Adopt(t);
  // Read before the new item is counted, so it is the old end: on a 2 s timeline the tween starts
  // at 2, and so does a following Join.
  _lastStart = duration();
  _items.push_back({_lastStart, t, nullptr});
  Recalculate();
  return shared_from_this();
}

TweenHandle SequenceTween::Join(const TweenHandle& t) {
  if (!t) return shared_from_this();
  Adopt(t);
  _items.push_back({_lastStart, t, nullptr});
  Recalculate();
  return shared_from_this();
}

TweenHandle SequenceTween::Insert(float atTime, const TweenHandle& t) {
  if (!t) return shared_from_this();
  Adopt(t);
  _items.push_back({std::max(0.0f, atTime), t, nullptr});
  Recalculate();
  return shared_from_this();
}

TweenHandle SequenceTween::Prepend(const TweenHandle& t) {
  if (!t) return shared_from_this();
  Adopt(t);
  float shift = Length({0, t, nullptr});
  // Callbacks and intervals move along with the tweens, so the spacing of the old timeline is
  // kept.
  for (auto& i : _items) i.start += shift;
  _items.insert(_items.begin(), {0, t, nullptr});
  _lastStart = 0;
  Recalculate();
  return shared_from_this();
}

TweenHandle SequenceTween::AppendInterval(float seconds) {
  // The item marks the end of the gap: 0.5 s after a 2 s timeline puts it at 2.5, and Recalculate
  // stretches the duration to there.
  _items.push_back({duration() + std::max(0.0f, seconds), nullptr, nullptr, true});
  Recalculate();
  return shared_from_this();
}

TweenHandle SequenceTween::PrependInterval(float seconds) {
  float s = std::max(0.0f, seconds);
  for (auto& i : _items) i.start += s;
  Recalculate();
  // Without items Recalculate gives 0, so the interval itself becomes the length and the next
  // Append starts after it.
  SetDurationInternal(duration() < s ? s : duration());
  return shared_from_this();
}

TweenHandle SequenceTween::AppendCallback(std::function<void()> fn) {
  // Has no length and sits at the current end, so the duration need not be recalculated.
  _items.push_back({duration(), nullptr, std::move(fn)});
  return shared_from_this();
}

TweenHandle SequenceTween::InsertCallback(float atTime, std::function<void()> fn) {
  _items.push_back({std::max(0.0f, atTime), nullptr, std::move(fn)});
  Recalculate();
  return shared_from_this();
}

void SequenceTween::Apply(float eased, int loopIndex) {
  float now = eased * duration();
  if (loopIndex != _lastLoop) {
    // A new pass of a looping sequence: callbacks fire again.
    for (auto& i : _items) i.fired = false;
    _lastLoop = loopIndex;
  }
  for (auto& i : _items) {
    if (i.tween) {
      if (!i.tween->IsActive()) continue;
      float local = now - i.start - i.tween->Delay();
      // A child is left alone until its time comes, so it captures its starting state only then.
      // Once started it is clamped to 0, so moving the timeline back returns it to its beginning.
      if (local >= 0 || i.tween->_started) i.tween->GotoElapsed(std::max(0.0f, local));
    } else if (i.callback && !i.fired && now >= i.start) {
      // Set before the call so that a callback that throws is not run again on the next frame.
      i.fired = true;
      try {
        i.callback();
      } catch (const std::exception& ex) {
        Log::Exception(std::string("Sequence callback threw: ") + ex.what());
      }
    }
  }
  _cursor = now;
}

}  // namespace engine
