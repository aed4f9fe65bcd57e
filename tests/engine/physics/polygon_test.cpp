// Concave outlines cut into convex pieces, and polygon and edge colliders in play.
#include <cmath>

#include "PhysicsTestKit.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {
namespace {

using physics::Outline;

// Wound counter-clockwise, with its one reflex corner at (1, 1), so a single cut leaves two convex
// pieces. The tests below rely on that count and on the empty notch.
const Outline kLShape = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

// Takes its argument by value, so the reversal works on a copy and kLShape keeps its own winding.
Outline Reversed(Outline o) {
  std::reverse(o.begin(), o.end());
  return o;
}

// Corners alternate between radius 1 and 0.4, half a tip apart: Star(5) gives ten corners 36
// degrees apart, and the five inner ones are reflex.
Outline Star(int points) {
  Outline o;
  for (int i = 0; i < points * 2; ++i) {
    float a = kPi * static_cast<float>(i) / static_cast<float>(points);
    float r = i % 2 ? 0.4f : 1.0f;
    o.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return o;
}

// Stops one step short of the full turn, so the first corner is not repeated at the end.
Outline Circle(int corners) {
  Outline o;
  for (int i = 0; i < corners; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    o.push_back({std::cos(a), std::sin(a)});
  }
  return o;
}

TEST(PhysicsDecomposition, PiecesAreConvexSmallAndCoverTheOutlineExactly) {
  struct Case {
    const char* name;
    Outline outline;
    // An upper bound, so a different but equally valid cut still passes.
    std::size_t maxPieces;
  } cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"square, closed and with a repeated corner", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
      {"L", kLShape, 2},
      {"L wound clockwise", Reversed(kLShape), 2},
      {"U", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 3},
      {"five-pointed star", Star(5), 10},
      {"circle of 20 corners", Circle(20), 4},
  };
  for (const Case& c : cases) {
    physics::Decomposition d = physics::DecomposeConvex(c.outline);
    EXPECT_TRUE(d.complete) << c.name;
    EXPECT_GE(d.pieces.size(), 1u) << c.name;
    EXPECT_LE(d.pieces.size(), c.maxPieces) << c.name;
    float area = 0;
    for (const Outline& p : d.pieces) {
      // This limit means even a convex outline may need cutting. The 20-corner circle makes 18
      // triangles and an 8-corner piece holds 6, so at least 3 pieces are needed; its case allows
      // 4.
      EXPECT_LE(p.size(), 8u) << c.name;
      EXPECT_TRUE(physics::IsConvex(p)) << c.name;
      EXPECT_GT(physics::SignedArea2(p), 0) << c.name << ": pieces wind counter-clockwise";
      area += physics::SignedArea2(p);
    }
    // Matching sums show that nothing was lost or covered twice. The absolute value is for the
    // clockwise L, whose own signed area is negative although its pieces' areas are positive.
    EXPECT_NEAR(area, std::fabs(physics::SignedArea2(c.outline)), 1e-4f) << c.name;
  }
}

TEST(PhysicsDecomposition, ReportsOutlinesItCannotCover) {
  EXPECT_FALSE(physics::DecomposeConvex({{0, 0}, {1, 1}}).complete);
  EXPECT_FALSE(physics::DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}).complete);  // all on one line
  // A figure eight crosses itself.
  EXPECT_FALSE(physics::DecomposeConvex({{0, 0}, {2, 2}, {2, 0}, {4, 1}, {0, 2}}).complete);
}

using PhysicsPolygons = PhysicsTest;

TEST_F(PhysicsPolygons, AConcaveOutlineCatchesABoxInItsNotch) {
  auto* l = Make("L", {0, 0})->AddComponent<PolygonCollider2D>();
  l->SetPoints(kLShape);
  EXPECT_EQ(l->shapeCount(), 2);
  // The notch is x 1..3 above y 1; the convex hull would hold the box up on the diagonal.
  EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0.5f}), l);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 2.5f}), l);

  // The box is 0.5 wide and drops onto the lower arm, whose top is at y 1, so its centre rests at
  // 1.25. The upright arm ends at x 1, which keeps the centre from going left of about 1.25.
  Rigidbody2D* box = DynamicBox("Box", {2, 5}, {0.5f, 0.5f});
  StepPhysics(150);
  EXPECT_NEAR(box->position().y, 1.25f, 0.02f);
  EXPECT_GT(box->position().x, 1.2f);
  EXPECT_LT(box->position().x, 3.0f);
}

TEST_F(PhysicsPolygons, SeveralPathsAreSolidEachAndCountOnceInQueries) {
  auto* poly = Make("Two", {0, 0})->AddComponent<PolygonCollider2D>();
  poly->SetPathCount(2);
  poly->SetPath(0, kLShape);
  poly->SetPath(1, {{10, 0}, {11, 0}, {11, 1}, {10, 1}});
  EXPECT_EQ(poly->shapeCount(), 3);
  EXPECT_EQ(Physics2D::OverlapPoint({10.5f, 0.5f}), poly);
  // At y 0.5 the ray crosses both paths, the L from x 0 and the square from x 10. Starting at x
  // -1, it meets the nearest side after 1 unit.
  auto hits = Physics2D::RaycastAll({-1, 0.5f}, {1, 0});
  ASSERT_EQ(hits.size(), 1u);  // the L's two pieces and the square are one collider
  EXPECT_NEAR(hits[0].distance, 1, 1e-4f);
}

TEST_F(PhysicsPolygons, AnEdgeHoldsUpBodiesFromEitherSide) {
  auto* edge = Make("Slide", {0, 0})->AddComponent<EdgeCollider2D>();
  // Three points make two segments, because an edge stays open and nothing joins the last point to
  // the first.
  edge->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
  EXPECT_EQ(edge->shapeCount(), 2);
  physics.SetGravity({0, -9.81f});
  // The balls meet different segments, one on each side of x 0, and are too far apart to touch
  // each other.
  Rigidbody2D* above = Ball("Above", {-2, 2}, 0.5f);
  Rigidbody2D* below = Ball("Below", {2, -2}, 0.5f);
  below->SetGravityScale(-1);  // falls upwards into the underside
  StepPhysics(150);
  EXPECT_NEAR(above->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(below->position().y, -0.5f, 0.03f);
}

}  // namespace
}  // namespace physics_test
