/*
 * Builds an open chain of edges, one per consecutive pair of points, so three points give two
 * edges; SetPoints swaps the chain and calls Reshape afterwards.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/ShapeList.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  if (points.size() < 2) {
    Log::Warning("EdgeCollider2D on " + name() + " needs at least two points; keeping the old ones");
    return;
  }
  _points = std::move(points);
  Reshape();
}

void EdgeCollider2D::BuildShapes(physics::ShapeList& shapes) const {
  for (std::size_t i = 0; i + 1 < _points.size(); ++i)
    shapes.AddEdge(_points[i] + offset(), _points[i + 1] + offset());
}

}  // namespace engine
