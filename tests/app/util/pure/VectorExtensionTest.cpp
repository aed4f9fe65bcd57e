/*
 * Checks the static vector helpers: replacing single coordinates, rotating about a point by an
 * angle in degrees, and eased interpolation. The cases use small numbers that can be worked out by
 * hand, and results that pass through trigonometry or easing are compared within 1e-5. Nothing is
 * shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "app/util/pure/Vector2Extension.h"
#include "app/util/pure/Vector3Extension.h"

namespace Library::Extensions {
namespace {

using engine::Vec2;
using engine::Vec3;
// Both namespaces must name one and the same class, so the tests below cover callers of either
// name.
static_assert(std::is_same_v<Kavu::GameUtils::Vector2Extension, Vector2Extension>);
static_assert(std::is_same_v<Kavu::GameUtils::Vector3Extension, Vector3Extension>);

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(VectorExtension, SettersReplaceOnlyTheirCoordinates) {
  const Vec3 v{1, 2, 3};
  EXPECT_EQ(Vector3Extension::SetX(v, 9), Vec3(9, 2, 3));
  EXPECT_EQ(Vector3Extension::SetY(v, 9), Vec3(1, 9, 3));
  EXPECT_EQ(Vector3Extension::SetZ(v, 9), Vec3(1, 2, 9));
  EXPECT_EQ(Vector3Extension::SetXY(v, 8, 9), Vec3(8, 9, 3));
  EXPECT_EQ(Vector2Extension::SetX(Vec2{1, 2}, 9), Vec2(9, 2));
  EXPECT_EQ(Vector2Extension::SetY(Vec2{1, 2}, 9), Vec2(1, 9));
}

TEST(VectorExtension, RotatesAboutAnOrigin) {
  // A quarter turn counter-clockwise about (1, 1) takes (2, 1) to (1, 2).
  Vec2 r = Vector2Extension::Rotate2D({2, 1}, {1, 1}, 90);
  EXPECT_NEAR(r.x, 1.0f, 1e-5f);
  EXPECT_NEAR(r.y, 2.0f, 1e-5f);
  // The offset from the origin is (2, 0); a clockwise quarter turn makes it (0, -2), which lands
  // on (1, -1).
  r = Vector2Extension::Rotate({3, 1}, {1, 1}, -90);
  EXPECT_NEAR(r.x, 1.0f, 1e-5f);
  EXPECT_NEAR(r.y, -1.0f, 1e-5f);
  ExpectNear(Vector3Extension::Rotate({2, 1, 5}, {1, 1, 7}, 90), {1, 2, 0});  // lands flat at z = 0
  ExpectNear(Vector3Extension::Rotate2D({1, 0, 0}, {0, 0, 0}, 45), {0.7071068f, 0.7071068f, 0});
}

TEST(VectorExtension, LerpEasesEachCoordinateAndClampsAlpha) {
  const Vec3 a{0, 10, -4}, b{4, 18, 4};
  // EaseInQuad turns 0.5 into 0.25, so y is 10 + 8 * 0.25 = 12.
  ExpectNear(Vector3Extension::Lerp(a, b, 0.5f, EasingFunction::EaseInQuad), {1, 12, -2});
  ExpectNear(Vector3Extension::Lerp(a, b, 1.5f, EasingFunction::EaseOutBack), b);
  ExpectNear(Vector3Extension::Lerp(a, b, -1.0f, EasingFunction::EaseInBack), a);
  ExpectNear(Vector3Extension::Lerp(a, b, 0.25f), {1, 12, -2});  // no function: linear
  // EaseOutQuad turns 0.5 into 0.75, so x is 4 * 0.75 = 3.
  Vec2 v = Vector2Extension::Lerp({0, 10}, {4, 18}, 0.5f, EasingFunction::EaseOutQuad);
  EXPECT_NEAR(v.x, 3.0f, 1e-5f);
  EXPECT_NEAR(v.y, 16.0f, 1e-5f);
}

}  // namespace
}  // namespace Library::Extensions
