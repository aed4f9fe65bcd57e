/*
 * Turns the pointer's screen position into a flat world point by letting a camera convert it and
 * then dropping the z coordinate.
 */
#include "app/games/fireworks/FingerPosition.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Grundle::Fireworks {

engine::Vec2 FingerPosition::PointerInWorld(engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  engine::Vec3 screen = engine::Input::mousePosition();
  if (!camera) return {screen.x, screen.y};
  engine::Vec3 world = camera->ScreenToWorldPoint(screen);
  return {world.x, world.y};
}

}  // namespace Grundle::Fireworks
