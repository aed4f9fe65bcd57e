#pragma once
// An open line through the points, solid from both sides (a floor, a slide, a wall).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return _points; }  // local units, at least two
  void SetPoints(std::vector<Vec2> points);
  int pointCount() const { return static_cast<int>(_points.size()); }
  int edgeCount() const { return _points.size() < 2 ? 0 : static_cast<int>(_points.size()) - 1; }
  std::string TypeName() const override { return "EdgeCollider2D"; }

 protected:
  void BuildShapes(physics::ShapeList& shapes) const override;

 private:
  std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
