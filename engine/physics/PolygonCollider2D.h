#pragma once
// One or more closed outlines (paths), each a solid area. Outlines may be concave and wound
// either way; they are cut into convex pieces once, when set, and the pieces are what
// Box2D sees.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D();

  int pathCount() const { return static_cast<int>(_paths.size()); }
  // Grows with empty paths or drops the last ones.
  void SetPathCount(int count);
  const std::vector<Vec2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vec2> points);
  // Path 0; setting it leaves exactly one path.
  const std::vector<Vec2>& points() const { return GetPath(0); }
  void SetPoints(std::vector<Vec2> points);
  int GetTotalPointCount() const;
  std::string TypeName() const override { return "PolygonCollider2D"; }

 protected:
  void BuildShapes(physics::ShapeList& shapes) const override;

 private:
  void Decompose(std::size_t index);

  std::vector<std::vector<Vec2>> _paths;
  std::vector<std::vector<physics::Outline>> _pieces;  // per path, convex, local space
};

}  // namespace engine
