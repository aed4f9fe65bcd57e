#pragma once
// A finished swipe: where the finger went down and where it came up, in screen pixels
// (origin bottom left, so a positive y is upwards), with the times in seconds.
#include "engine/core/Math.h"

namespace engine {

enum class SwipeDirection { Left, Right, Up, Down };

const char* SwipeDirectionName(SwipeDirection d);
// The axis that moved most wins; a perfect diagonal counts as horizontal.
SwipeDirection DirectionOf(Vec2 delta);

struct Swipe {
  Vec2 start, end;
  double startTime = 0, endTime = 0;

  Vec2 delta() const { return end - start; }
  float distance() const { return delta().Length(); }
  float duration() const { return static_cast<float>(endTime - startTime); }
  SwipeDirection direction() const { return DirectionOf(delta()); }
};

}  // namespace engine
