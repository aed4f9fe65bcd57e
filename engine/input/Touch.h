#pragma once
// One finger on the screen as this frame sees it. Positions are screen pixels with the
// origin at the bottom left, the same space the cameras convert from.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase {
  Began,       // went down this frame (even if it also moved)
  Moved,       // moved since last frame
  Stationary,  // down, did not move since last frame
  Ended,       // lifted; shown for exactly one frame, then gone
  Canceled,    // taken away by the system (focus lost); shown for one frame, then gone
};

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = -1;   // stable for the life of the touch; the desktop mouse is finger 0
  Vec2 position;       // pixels, origin bottom left
  Vec2 deltaPosition;  // pixels moved since last frame (zero on Began)
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;     // 2 for the second quick tap at the same place, and so on
  float deltaTime = 0;  // real seconds since this touch last changed (zero on Began)
};

}  // namespace engine
