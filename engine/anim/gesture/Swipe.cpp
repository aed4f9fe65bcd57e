/*
 * Sorts a finger's movement into one of four directions and gives each direction a printable name.
 */
#include "engine/anim/gesture/Swipe.h"

#include <cmath>

namespace engine {

const char* SwipeDirectionName(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::Left:
      return "Left";
    case SwipeDirection::Right:
      return "Right";
    case SwipeDirection::Up:
      return "Up";
    case SwipeDirection::Down:
      return "Down";
  }
  return "?";
}

SwipeDirection DirectionOf(Vec2 delta) {
  // Ties go sideways: (-30, 30) is Left, and no movement at all is Right.
  if (std::fabs(delta.x) >= std::fabs(delta.y))
    return delta.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  return delta.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

}  // namespace engine
