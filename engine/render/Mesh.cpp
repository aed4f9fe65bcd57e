/*
 * Keeps triangle data in plain arrays, measures its box on request and lends the arrays to the
 * device without copying ownership.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateBounds() {
  bounds = {};
  for (const Vec3& v : vertices) bounds.Encapsulate(v);
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
  bounds = {};
}

gpu::MeshView Mesh::View() const {
  gpu::MeshView v;
  v.positions = vertices;
  v.uvs = uv;
  v.colors = colors;
  v.indices = triangles;
  return v;
}

Mesh Mesh::Quad(Rect r) {
  Mesh m;
  m.name = "Quad";
  m.vertices = {{r.x, r.y, 0}, {r.xMax(), r.y, 0}, {r.xMax(), r.yMax(), 0}, {r.x, r.yMax(), 0}};
  m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
  m.triangles = {0, 1, 2, 0, 2, 3};
  m.RecalculateBounds();
  return m;
}

}  // namespace engine
