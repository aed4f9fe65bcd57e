#pragma once
// Where the pointer is in the world: the fireworks trails all follow the finger the same way.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Grundle::Fireworks {

class FingerPosition {
 public:
  // The primary pointer through `camera` (the main camera when null); without any camera,
  // the pointer's pixels as they are.
  static engine::Vec2 PointerInWorld(engine::Camera* camera);
};

}  // namespace Grundle::Fireworks
