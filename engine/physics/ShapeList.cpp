/*
 * Turns a collider's outlines into Box2D shapes in its body's space. The constructor fixes the
 * mapping, the Add methods map and collect pieces, dropping those too small for Box2D, and the
 * result goes to a body in one of two ways. If FitsInto agrees, ReshapeInPlace rewrites the
 * existing fixtures; otherwise CreateFixtures makes new ones.
 */
#include "engine/physics/ShapeList.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Box2DMath.h"

namespace engine::physics {
namespace {

// Box2D welds corners closer than half a slop and rejects hulls with (near) no area.
constexpr float kMinEdge = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

// Shoelace formula. The absolute value makes the winding irrelevant: a unit square sums to 2 or -2
// and gives 1 either way.
float HullArea(const b2Vec2* p, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) {
    const b2Vec2& u = p[i];
    const b2Vec2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

}  // namespace

// Only the body's position and angle are undone, not its scale, because a Box2D body has none.
// Scale therefore ends up in the shape's points. With the body at (2, 0) turned 90 degrees and the
// collider's origin at (2, 3), the offset (0, 3) becomes (3, 0) in body space.
ShapeList::ShapeList(const Transform& collider, const Transform& body) {
  Mat4 toWorld = collider.localToWorldMatrix();
  Vec3 bodyPos = body.position();
  float angle = ZAngleRadians(body.rotation());
  float c = std::cos(angle), s = std::sin(angle);
  // world → body: R(-angle) * (w - bodyPos)
  float a00 = toWorld.at(0, 0), a01 = toWorld.at(0, 1), a02 = toWorld.at(0, 3) - bodyPos.x;
  float a10 = toWorld.at(1, 0), a11 = toWorld.at(1, 1), a12 = toWorld.at(1, 3) - bodyPos.y;
  _m[0] = c * a00 + s * a10;
  _m[1] = c * a01 + s * a11;
  _m[2] = c * a02 + s * a12;
  _m[3] = -s * a00 + c * a10;
  _m[4] = -s * a01 + c * a11;
  _m[5] = -s * a02 + c * a12;
  Vec3 scale = collider.lossyScale();
  // Circles cannot be stretched, so the larger axis decides: a scale of (2, -3) gives 3.
  _radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
}

b2Vec2 ShapeList::Map(Vec2 p) const {
  return {_m[0] * p.x + _m[1] * p.y + _m[2], _m[3] * p.x + _m[4] * p.y + _m[5]};
}

// Circles smaller than half the minimum edge after scaling are left out.
void ShapeList::AddCircle(Vec2 centre, float radius) {
  float r = std::fabs(radius) * _radiusScale;
  if (r < kMinEdge * 0.5f) return;
  ShapePiece s;
  s.kind = ShapePiece::Kind::Circle;
  s.points[0] = Map(centre);
  s.count = 1;
  s.radius = r;
  _shapes.push_back(s);
}

// An outline with more corners than Box2D allows is refused whole, not cut down.
void ShapeList::AddPolygon(const Vec2* pts, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  ShapePiece s;
  s.kind = ShapePiece::Kind::Polygon;
  for (int i = 0; i < count; ++i) {
    b2Vec2 p = Map(pts[i]);
    bool distinct = true;
    // Compares with every corner kept so far, not just the previous one, so a last corner that
    // repeats the first is dropped too.
    for (int j = 0; j < s.count && distinct; ++j)
      distinct = b2DistanceSquared(p, s.points[j]) > kMinEdge * kMinEdge;
    if (distinct) s.points[s.count++] = p;
  }
  // Checked after welding, which can leave fewer than three corners. Box2D's Set asserts on such
  // input.
  if (s.count < 3 || HullArea(s.points.data(), s.count) < kMinArea) return;
  _shapes.push_back(s);
}

// A box with no width or height is dropped by AddPolygon's own checks.
void ShapeList::AddBox(Vec2 centre, Vec2 size) {
  Vec2 h = size * 0.5f;
  Vec2 corners[4] = {centre + Vec2{-h.x, -h.y}, centre + Vec2{h.x, -h.y}, centre + Vec2{h.x, h.y},
                     centre + Vec2{-h.x, h.y}};
  AddPolygon(corners, 4);
}

void ShapeList::AddEdge(Vec2 a, Vec2 b) {
  ShapePiece s;
  s.kind = ShapePiece::Kind::Edge;
  s.points[0] = Map(a);
  s.points[1] = Map(b);
  s.count = 2;
  if (b2DistanceSquared(s.points[0], s.points[1]) <= kMinEdge * kMinEdge) return;
  _shapes.push_back(s);
}

namespace {
b2Shape::Type TypeOf(ShapePiece::Kind k) {
  switch (k) {
    case ShapePiece::Kind::Circle:
      return b2Shape::e_circle;
    case ShapePiece::Kind::Edge:
      return b2Shape::e_edge;
    case ShapePiece::Kind::Polygon:
      break;
  }
  return b2Shape::e_polygon;
}
}  // namespace

// Fixtures and pieces are matched by position, so both count and order of kinds must agree. A
// circle cannot become a polygon in place.
bool ShapeList::FitsInto(const std::vector<b2Fixture*>& fixtures) const {
  if (fixtures.size() != _shapes.size()) return false;
  for (std::size_t i = 0; i < fixtures.size(); ++i)
    if (fixtures[i]->GetType() != TypeOf(_shapes[i].kind)) return false;
  return true;
}

// Call only after FitsInto has returned true for the same fixtures; the indexing and the casts
// rely on it. Writing to a shape directly does not update Box2D's broad-phase boxes or the body's
// mass, so that is left to the caller.
void ShapeList::ReshapeInPlace(const std::vector<b2Fixture*>& fixtures) const {
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    const ShapePiece& s = _shapes[i];
    b2Shape* shape = fixtures[i]->GetShape();
    switch (s.kind) {
      case ShapePiece::Kind::Circle: {
        auto* c = static_cast<b2CircleShape*>(shape);
        c->m_p = s.points[0];
        c->m_radius = s.radius;
        break;
      }
      case ShapePiece::Kind::Polygon:
        static_cast<b2PolygonShape*>(shape)->Set(s.points.data(), s.count);
        break;
      case ShapePiece::Kind::Edge:
        static_cast<b2EdgeShape*>(shape)->SetTwoSided(s.points[0], s.points[1]);
        break;
    }
  }
}

// The definition is taken by value, so setting its shape does not touch the caller's copy. New
// fixtures are appended in piece order, the order FitsInto later compares.
void ShapeList::CreateFixtures(b2Body* body, b2FixtureDef def, std::vector<b2Fixture*>& out) const {
  for (const ShapePiece& s : _shapes) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    switch (s.kind) {
      case ShapePiece::Kind::Circle:
        circle.m_p = s.points[0];
        circle.m_radius = s.radius;
        def.shape = &circle;
        break;
      case ShapePiece::Kind::Polygon:
        polygon.Set(s.points.data(), s.count);
        def.shape = &polygon;
        break;
      case ShapePiece::Kind::Edge:
        // Two-sided, as the edges the games were made with are; Box2D's chains are one-sided.
        edge.SetTwoSided(s.points[0], s.points[1]);
        def.shape = &edge;
        break;
    }
    // Box2D clones the shape here, so the locals may go out of scope afterwards.
    out.push_back(body->CreateFixture(&def));
  }
}

}  // namespace engine::physics
