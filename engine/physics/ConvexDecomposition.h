#pragma once
// Splits a polygon outline into convex pieces small enough for Box2D (which takes convex
// polygons of at most 8 vertices). Ear-clipping gives triangles; neighbouring pieces are then
// merged back while the union stays convex and small, so a box stays one piece and an L
// shape becomes two.
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

using Outline = std::vector<Vec2>;

struct Decomposition {
  std::vector<Outline> pieces;  // each convex and counter-clockwise
  // False when the outline could not be fully covered (self-intersecting, or fewer than
  // three distinct corners); `pieces` then holds what could be cut.
  bool complete = true;
};

// `outline` may be wound either way and may repeat its first point at the end.
Decomposition DecomposeConvex(const Outline& outline, int maxVertices = 8);

// Twice the signed area (positive when counter-clockwise).
float SignedArea2(const Outline& outline);
bool IsConvex(const Outline& ccwOutline);

}  // namespace engine::physics
