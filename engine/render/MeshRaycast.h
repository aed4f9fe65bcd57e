#pragma once
// Ray casts against meshes, for touching 3D toys: where a ray from the camera meets a
// mesh, and which texture coordinate lies there (interpolated over the hit triangle), so
// painting can land on the right texel. Both faces of a triangle count.
#include <limits>
#include <optional>

#include "engine/core/Object.h"
#include "engine/render/Ray.h"

namespace engine {

class Mesh;
class MeshRenderer;

struct MeshRaycastHit {
  Vec3 point;                  // world units
  Vec3 normal;                 // of the hit triangle, world space, facing the ray
  float distance = 0;          // from the ray's origin, world units
  Vec2 textureCoord;           // the mesh's uv at the point (0, 0 without uvs)
  Vec3 barycentricCoordinate;  // weights of the triangle's three corners
  int triangleIndex = -1;
  Ref<MeshRenderer> renderer;  // set by the scene-wide cast
};

// The nearest hit on `mesh` placed by `localToWorld`, within maxDistance.
std::optional<MeshRaycastHit> RaycastMesh(const Ray& ray, const Mesh& mesh, const Mat4& localToWorld,
                                          float maxDistance = std::numeric_limits<float>::infinity());
// The same on the mesh a renderer draws (its object's MeshFilter).
std::optional<MeshRaycastHit> RaycastMesh(const Ray& ray, const MeshRenderer& renderer,
                                          float maxDistance = std::numeric_limits<float>::infinity());
// The nearest hit over every active mesh renderer on the layers of `layerMask`.
std::optional<MeshRaycastHit> RaycastMeshes(const Ray& ray,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            int layerMask = ~0);

}  // namespace engine
