#pragma once
// Turns one finger's samples into swipes. The caller (the input module, a test) feeds
// it down, move and up samples; a lift counts as a swipe when the finger travelled at
// least `minDistance` pixels from where it went down, within `maxDuration` seconds.
// A slow drag or a tap is not a swipe, and nothing is reported for it.
#include "engine/anim/gesture/Swipe.h"
#include "engine/core/Event.h"

namespace engine {

class SwipeRecognizer {
 public:
  static constexpr float kDefaultMinDistance = 50;  // pixels
  static constexpr float kDefaultMaxDuration = 1;   // seconds

  Event<const Swipe&> swiped;

  float minDistance() const { return _minDistance; }
  void SetMinDistance(float pixels) { _minDistance = pixels > 0 ? pixels : 0; }
  float maxDuration() const { return _maxDuration; }
  void SetMaxDuration(float seconds) { _maxDuration = seconds > 0 ? seconds : 0; }

  // A new down while a finger is already tracked starts over from the new point.
  void OnPointerDown(Vec2 position, double time);
  void OnPointerMove(Vec2 position, double time);
  // Reports the swipe (if it is one) and stops tracking.
  void OnPointerUp(Vec2 position, double time);
  // Forgets the finger without reporting (the touch was cancelled or taken by a button).
  void Cancel() { _tracking = false; }
  bool tracking() const { return _tracking; }

 private:
  float _minDistance = kDefaultMinDistance;
  float _maxDuration = kDefaultMaxDuration;
  bool _tracking = false;
  Vec2 _start;
  double _startTime = 0;
};

}  // namespace engine
