/*
 * Turns elapsed time into a position on the closed path and moves the object there each frame,
 * telling the swipe handler once per step so that fireworks follow it.
 */
#include "app/games/fireworks/DrawingGuideMotion.h"

#include <cmath>

#include "app/games/fireworks/DrawingSwipeHandler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Grundle::Fireworks::FireworkDrawing {

void DrawingGuideMotion::Update() {
  if (path.size() < 2 || secondsPerPoint <= 0) return;
  const float drawing = secondsPerPoint * static_cast<float>(path.size());
  _clock = std::fmod(_clock + engine::Time().deltaTime(), drawing + pauseAtEnd);
  float along = std::min(_clock, drawing) / secondsPerPoint;
  // With 4 points at 0.35 s the drawing lasts 1.4 s; in the pause along stays at about 4, step is
  // held at 3 and t reaches 1, so the hand rests on the first point.
  int step = std::min(static_cast<int>(along), static_cast<int>(path.size()) - 1);
  float t = along - static_cast<float>(step);
  engine::Vec2 from = path[static_cast<size_t>(step)];
  engine::Vec2 to = path[(static_cast<size_t>(step) + 1) % path.size()];
  engine::Vec2 at = from + (to - from) * std::min(t, 1.0f);
  transform().SetPosition({at.x, at.y, transform().position().z});
  if (step != _lastStep && _clock < drawing) {
    _lastStep = step;
    if (auto* trail = DrawingSwipeHandler::Instance()) trail->TutorialMove();
  }
}

}  // namespace Grundle::Fireworks::FireworkDrawing
