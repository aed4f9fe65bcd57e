#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

// Lengths below this (in collider units) are noise from authoring tools; Box2D would weld
// such corners anyway.
constexpr float kWeld = 1e-4f;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Tolerance for "turns left" that scales with the size of the edges involved.
float TurnEpsilon(Vec2 a, Vec2 b, Vec2 c) {
  float s = (b - a).SqrLength() + (c - b).SqrLength();
  return 1e-6f * s;
}

// Drops repeated and collinear corners: both would make zero-area ears.
Outline Clean(const Outline& in) {
  Outline pts;
  for (Vec2 p : in)
    if (pts.empty() || (p - pts.back()).SqrLength() > kWeld * kWeld) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= kWeld * kWeld) pts.pop_back();
  bool removed = true;
  while (removed && pts.size() >= 3) {
    removed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
      Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
      if (std::fabs(Cross(a, b, c)) <= TurnEpsilon(a, b, c)) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        --i;
      }
    }
  }
  return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on the boundary count as inside: an ear touching another corner would leave a
  // sliver the remaining polygon cannot close.
  float e = 1e-7f;
  return Cross(a, b, p) >= -e && Cross(b, c, p) >= -e && Cross(c, a, p) >= -e;
}

// Proper crossings only; edges that share a corner are neighbours, not crossings.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfIntersects(const Outline& pts) {
  std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge meets the first
      if (Crosses(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
    }
  return false;
}

bool Same(Vec2 a, Vec2 b) { return (a - b).SqrLength() <= kWeld * kWeld; }

using Piece = std::vector<int>;  // indices into the cleaned outline, counter-clockwise

std::vector<Piece> EarClip(const Outline& pts, bool& complete) {
  std::vector<int> ring(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<int>(i);
  std::vector<Piece> tris;
  while (ring.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (Cross(a, b, c) <= TurnEpsilon(a, b, c)) continue;  // reflex or flat corner
      bool blocked = false;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        Vec2 p = pts[j];
        if (Same(p, a) || Same(p, b) || Same(p, c)) continue;
        if (InTriangle(p, a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      tris.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) {
      complete = false;  // no ear left: the outline crosses itself
      return tris;
    }
  }
  Vec2 a = pts[ring[0]], b = pts[ring[1]], c = pts[ring[2]];
  if (Cross(a, b, c) > TurnEpsilon(a, b, c)) tris.push_back({ring[0], ring[1], ring[2]});
  return tris;
}

Outline PointsOf(const Piece& piece, const Outline& pts) {
  Outline out;
  for (int i : piece) out.push_back(pts[i]);
  return out;
}

// Joins two pieces that share the edge a→b (in `p`) / b→a (in `q`), or returns empty.
Piece JoinAcross(const Piece& p, const Piece& q) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    int a = p[i], b = p[(i + 1) % p.size()];
    for (std::size_t j = 0; j < q.size(); ++j) {
      if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
      Piece joined;
      // Walk p from b round to a, then q from just after a round to just before b.
      for (std::size_t k = 0; k < p.size(); ++k) joined.push_back(p[(i + 1 + k) % p.size()]);
      for (std::size_t k = 2; k < q.size(); ++k) joined.push_back(q[(j + k) % q.size()]);
      return joined;
    }
  }
  return {};
}

// Removes corners where the joined piece runs straight on.
Piece DropStraight(const Piece& piece, const Outline& pts) {
  Piece out = piece;
  for (std::size_t i = 0; i < out.size() && out.size() > 3;) {
    Vec2 a = pts[out[(i + out.size() - 1) % out.size()]], b = pts[out[i]], c = pts[out[(i + 1) % out.size()]];
    if (std::fabs(Cross(a, b, c)) <= TurnEpsilon(a, b, c))
      out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  return out;
}

void MergeNeighbours(std::vector<Piece>& pieces, const Outline& pts, int maxVertices) {
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        Piece joined = JoinAcross(pieces[i], pieces[j]);
        if (joined.empty()) continue;
        joined = DropStraight(joined, pts);
        if (static_cast<int>(joined.size()) > maxVertices || !IsConvex(PointsOf(joined, pts))) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
}

}  // namespace

float SignedArea2(const Outline& outline) {
  float a = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

bool IsConvex(const Outline& ccw) {
  if (ccw.size() < 3) return false;
  for (std::size_t i = 0; i < ccw.size(); ++i) {
    Vec2 a = ccw[i], b = ccw[(i + 1) % ccw.size()], c = ccw[(i + 2) % ccw.size()];
    if (Cross(a, b, c) < -TurnEpsilon(a, b, c)) return false;
  }
  return true;
}

Decomposition DecomposeConvex(const Outline& outline, int maxVertices) {
  Decomposition result;
  Outline pts = Clean(outline);
  if (pts.size() < 3) {
    result.complete = false;
    return result;
  }
  if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
  // Ear-clipping still cuts a crossing outline into something, but not into its shape.
  if (SelfIntersects(pts)) result.complete = false;
  if (static_cast<int>(pts.size()) <= maxVertices && IsConvex(pts)) {
    result.pieces.push_back(pts);
    return result;
  }
  std::vector<Piece> pieces = EarClip(pts, result.complete);
  MergeNeighbours(pieces, pts, maxVertices < 3 ? 3 : maxVertices);
  for (auto& p : pieces) result.pieces.push_back(PointsOf(p, pts));
  return result;
}

}  // namespace engine::physics
