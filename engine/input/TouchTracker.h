#pragma once
// Turns finger downs, moves and lifts into this frame's touches with their phases, and
// follows the primary pointer (the finger that went down while no other was primary).
// Like the key tracker it refuses a change that would hide one of this frame's phases —
// a lift of a finger that began this frame, a new down of a finger that ended this frame —
// and the caller keeps that change for the next frame, so no tap is ever lost.
#include <optional>
#include <set>
#include <vector>

#include "engine/input/Touch.h"

namespace engine::input {

class TouchTracker {
 public:
  // Two touches count as one multi-tap when the second goes down this soon after the first
  // lifted, this close to it, and the first did not wander further than that from its start.
  static constexpr double kMultiTapSeconds = 0.5;
  static constexpr float kMultiTapPixels = 60.0f;

  bool multiTouchEnabled() const { return _multiTouch; }
  void SetMultiTouchEnabled(bool on) { _multiTouch = on; }

  // Drops the touches that showed Ended or Canceled last frame; `now` is real seconds.
  void BeginFrame(double now);
  // Each returns false when the change must wait for the next frame.
  bool Down(int finger, Vec2 at);
  bool Move(int finger, Vec2 to);
  bool Up(int finger, const std::optional<Vec2>& at);
  bool CanCancelAll() const;
  void CancelAll();
  void Hover(Vec2 at);
  // Gives every touch its phase and deltas; call once all of the frame's changes are in.
  void EndFrame();

  const std::vector<Touch>& touches() const { return _view; }
  bool PointerPressedThisFrame() const;
  bool PointerHeld() const;
  bool PointerReleasedThisFrame() const;
  Vec2 pointerPosition() const { return _pointer; }

 private:
  struct Finger {
    Touch touch;
    Vec2 frameStart;  // where it was when the frame began, for deltaPosition
    Vec2 downAt;      // where it went down, to tell a tap from a drag
    double lastChange = 0;
    bool beganNow = false, endedNow = false, canceledNow = false;
    bool Active() const { return !endedNow && !canceledNow; }
  };
  struct LastTap {
    Vec2 at;
    double time = -1e9;
    int count = 0;
  };

  Finger* Find(int finger);
  const Finger* Primary() const;
  bool AnyActive() const;
  int TapCountAt(Vec2 at) const;

  bool _multiTouch = false;
  double _now = 0;
  std::vector<Finger> _fingers;  // in the order they went down
  std::vector<Touch> _view;
  // Fingers that went down while multi-touch was off and another finger was held; they
  // stay invisible until lifted.
  std::set<int> _ignored;
  std::optional<int> _primary;
  Vec2 _pointer;
  LastTap _lastTap;
};

}  // namespace engine::input
