#pragma once
// The extra strokes of mirror and mandala drawing: a copy of the child stroke template
// under the stroke the finger draws, wearing the same colour.
#include "engine/assets/AssetTypes.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace glow {

// An instance of `copy` under `stroke` at world `at` (z = 0), coloured like `stroke` (the
// rainbow too) and with an empty line; null when the template cannot be built.
engine::GameObject* AddTrailCopy(const engine::ObjectTemplate& copy, engine::GameObject& stroke, engine::Vec3 at);

}  // namespace glow
