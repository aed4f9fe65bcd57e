/*
 * Keeps a list of fingers between frames and turns the changes made to it into phases. A frame
 * runs BeginFrame, then the downs, moves, lifts or cancels, then EndFrame, which rebuilds the
 * touch view that callers read. Changes record only flags and positions; EndFrame derives each
 * phase from them, and the next BeginFrame removes fingers that ended or were canceled. A false
 * return leaves the state untouched, so the same change can be offered again next frame.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine::input {

void TouchTracker::BeginFrame(double now) {
  _now = now;
  std::erase_if(_fingers, [this](const Finger& f) {
    bool gone = !f.Active();
    // No finger still held is promoted when the primary goes; the next new finger to go down takes
    // its place.
    if (gone && _primary == f.touch.fingerId) _primary.reset();
    return gone;
  });
  for (Finger& f : _fingers) {
    f.frameStart = f.touch.position;
    f.beganNow = false;
  }
}

TouchTracker::Finger* TouchTracker::Find(int finger) {
  for (Finger& f : _fingers)
    if (f.touch.fingerId == finger) return &f;
  return nullptr;
}

const TouchTracker::Finger* TouchTracker::Primary() const {
  if (!_primary) return nullptr;
  for (const Finger& f : _fingers)
    if (f.touch.fingerId == *_primary) return &f;
  return nullptr;
}

bool TouchTracker::AnyActive() const {
  return std::any_of(_fingers.begin(), _fingers.end(), [](const Finger& f) { return f.Active(); });
}

// Time runs from the last lift to this down: after a single tap lifted at 10.0 s, a down 20 pixels
// away at 10.4 s gives 2, at 10.6 s gives 1.
int TouchTracker::TapCountAt(Vec2 at) const {
  bool soon = _now - _lastTap.time <= kMultiTapSeconds;
  bool near = Vec2::Distance(at, _lastTap.at) <= kMultiTapPixels;
  return soon && near ? _lastTap.count + 1 : 1;
}

bool TouchTracker::Down(int finger, Vec2 at) {
  if (_ignored.count(finger)) return true;
  if (Finger* f = Find(finger)) {
    if (!f->Active()) return false;  // a new touch of this finger starts next frame
    return Move(finger, at);         // a repeated down: the finger is already there
  }
  // Ignored fingers count too: if the visible finger lifts while an ignored one is still held,
  // another new finger is ignored as well.
  if (!_multiTouch && (AnyActive() || !_ignored.empty())) {
    _ignored.insert(finger);
    return true;
  }
  Finger f;
  f.touch.fingerId = finger;
  f.touch.position = f.frameStart = f.downAt = at;
  f.touch.phase = TouchPhase::Began;
  f.touch.tapCount = TapCountAt(at);
  f.lastChange = _now;
  f.beganNow = true;
  _fingers.push_back(f);
  if (!_primary) _primary = finger;
  return true;
}

bool TouchTracker::Move(int finger, Vec2 to) {
  Finger* f = Find(finger);
  if (f && f->Active()) f->touch.position = to;
  return true;
}

bool TouchTracker::Up(int finger, const std::optional<Vec2>& at) {
  if (_ignored.erase(finger)) return true;
  Finger* f = Find(finger);
  if (!f || !f->Active()) return true;
  if (f->beganNow) return false;  // Began must be seen for a whole frame first
  if (at) f->touch.position = *at;
  f->endedNow = true;
  return true;
}

// CancelAll does not check this itself. A finger canceled in the frame it began would show Began
// and then be dropped without ever showing Canceled.
bool TouchTracker::CanCancelAll() const {
  return std::none_of(_fingers.begin(), _fingers.end(),
                      [](const Finger& f) { return f.Active() && f.beganNow; });
}

void TouchTracker::CancelAll() {
  for (Finger& f : _fingers)
    if (f.Active()) f.canceledNow = true;
  _ignored.clear();
}

void TouchTracker::Hover(Vec2 at) {
  const Finger* p = Primary();
  if (!p || !p->Active()) _pointer = at;
}

void TouchTracker::EndFrame() {
  _view.clear();
  for (Finger& f : _fingers) {
    Touch& t = f.touch;
    if (f.beganNow) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = {};
      t.deltaTime = 0;
    } else {
      t.deltaPosition = t.position - f.frameStart;
      bool moved = t.deltaPosition.x != 0 || t.deltaPosition.y != 0;
      t.phase = f.canceledNow ? TouchPhase::Canceled
                : f.endedNow  ? TouchPhase::Ended
                : moved       ? TouchPhase::Moved
                              : TouchPhase::Stationary;
      t.deltaTime = static_cast<float>(_now - f.lastChange);
      // Time builds up over still frames: moved at 1.0 s, still at 1.1 s, moved at 1.2 s gives a
      // deltaTime of 0.1, then 0.2.
      if (t.phase != TouchPhase::Stationary) f.lastChange = _now;
    }
    if (t.phase == TouchPhase::Ended) {
      // A drag breaks a run of taps; only a lift near where the finger went down counts.
      bool tap = Vec2::Distance(t.position, f.downAt) <= kMultiTapPixels;
      _lastTap = tap ? LastTap{t.position, _now, t.tapCount} : LastTap{};
    }
    _view.push_back(t);
  }
  if (const Finger* p = Primary()) _pointer = p->touch.position;
}

bool TouchTracker::PointerPressedThisFrame() const {
  const Finger* p = Primary();
  return p && p->beganNow;
}

bool TouchTracker::PointerHeld() const {
  const Finger* p = Primary();
  return p && p->Active();
}

bool TouchTracker::PointerReleasedThisFrame() const {
  const Finger* p = Primary();
  return p && !p->Active();
}

}  // namespace engine::input
