#include "engine/anim/gesture/SwipeRecognizer.h"

namespace engine {

void SwipeRecognizer::OnPointerDown(Vec2 position, double time) {
  _tracking = true;
  _start = position;
  _startTime = time;
}

void SwipeRecognizer::OnPointerMove(Vec2, double time) {
  if (!_tracking) return;
  // Held too long already: whatever the lift does, this is a drag, not a swipe.
  if (time - _startTime > _maxDuration) _tracking = false;
}

void SwipeRecognizer::OnPointerUp(Vec2 position, double time) {
  if (!_tracking) return;
  _tracking = false;
  Swipe s{_start, position, _startTime, time};
  if (time - _startTime > _maxDuration || s.distance() < _minDistance) return;
  swiped.Invoke(s);
}

}  // namespace engine
