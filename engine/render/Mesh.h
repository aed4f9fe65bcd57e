#pragma once
// Triangles in CPU memory: positions, texture coordinates, colours and indices, as a
// MeshFilter hands them to a MeshRenderer or Graphics::DrawMeshNow. The arrays are
// sent to the GPU at each draw, so editing them between frames needs no upload call.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"
#include "engine/render/gpu/Mesh.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> vertices;            // mesh units
  std::vector<Vec2> uv;                  // one per vertex, or empty
  std::vector<Color> colors;             // one per vertex, or empty (white)
  std::vector<std::uint32_t> triangles;  // three indices per triangle
  Bounds bounds;                         // of the vertices, after RecalculateBounds

  void RecalculateBounds();
  void Clear();
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  // A view for the device; valid while the mesh is unchanged.
  gpu::MeshView View() const;

  // A flat rectangle in the x-y plane with UVs 0..1 over it (paint layers, screens).
  static Mesh Quad(Rect rect);
};

}  // namespace engine
