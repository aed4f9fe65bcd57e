#pragma once
// The Box2D shapes one collider asks for, already placed in its body's frame. Colliders
// describe their geometry in their own local space; this maps it through the collider's
// transform (so shapes follow lossy scale and any offset from the body) and drops pieces
// too small for Box2D to accept, which would otherwise trip its assertions.
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include <array>
#include <vector>

#include "engine/core/Math.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {
class Transform;
}

namespace engine::physics {

struct ShapePiece {
  enum class Kind { Circle, Polygon, Edge };
  Kind kind = Kind::Polygon;
  std::array<b2Vec2, b2_maxPolygonVertices> points{};  // circle: centre; edge: two ends
  int count = 0;
  float radius = 0;  // circles only
};

class ShapeList {
 public:
  // `collider` owns the geometry, `body` is the transform whose pose the body has.
  ShapeList(const Transform& collider, const Transform& body);

  void AddCircle(Vec2 localCentre, float localRadius);
  // A convex outline in collider space, at most 8 points.
  void AddPolygon(const Vec2* localPoints, int count);
  void AddBox(Vec2 localCentre, Vec2 size);
  void AddEdge(Vec2 localA, Vec2 localB);

  const std::vector<ShapePiece>& shapes() const { return _shapes; }
  bool empty() const { return _shapes.empty(); }

  // True when `fixtures` hold shapes of the same kinds in the same order, so they can be
  // reshaped in place and keep their contacts (no exit and enter on every resize).
  bool FitsInto(const std::vector<b2Fixture*>& fixtures) const;
  void ReshapeInPlace(const std::vector<b2Fixture*>& fixtures) const;
  // Makes fixtures on `body` from `def` (whose shape is filled in per piece).
  void CreateFixtures(b2Body* body, b2FixtureDef def, std::vector<b2Fixture*>& out) const;

 private:
  b2Vec2 Map(Vec2 local) const;

  // Collider space → world, then world → body frame.
  float _m[6];  // 2x3 affine: x' = m0 x + m1 y + m2, y' = m3 x + m4 y + m5
  float _radiusScale;
  std::vector<ShapePiece> _shapes;
};

}  // namespace engine::physics
