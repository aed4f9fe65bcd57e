#pragma once
// The hook through which 3D meshes join pointer ray casts: given a screen point, append
// the mesh colliders' hits (object, distance, world position and normal, texture
// coordinate). Hits sort after the interface and 2D colliders, nearest first.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

using MeshRaycaster = std::function<void(Vec2 screenPosition, std::vector<RaycastResult>& hits)>;

}  // namespace engine
