/*
 * Grows, tests and transforms boxes stored as centre and half size. Growing merges the min and max
 * corners and rebuilds the box through FromMinMax. Operations on an existing box deal with the
 * empty case first, because negative extents would give swapped corners.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace engine {

namespace {
Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
}  // namespace

// From 2 to 6 on an axis gives centre 4 and extent 2. A min above max gives a negative extent, so
// the box counts as empty.
Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
  Bounds b;
  b.center = (min + max) * 0.5f;
  b.extents = (max - min) * 0.5f;
  return b;
}

void Bounds::Encapsulate(Vec3 point) {
  if (Empty()) {
    center = point;
    // Zero extents are not empty, so the next point grows the box from here.
    extents = {};
    return;
  }
  *this = FromMinMax(Min(min(), point), Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  if (other.Empty()) return;
  if (Empty()) {
    *this = other;
    return;
  }
  *this = FromMinMax(Min(min(), other.min()), Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
  if (!Empty()) extents += Vec3{amount, amount, amount} * 0.5f;
}

bool Bounds::Contains(Vec3 p) const {
  if (Empty()) return false;
  Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  if (Empty() || o.Empty()) return false;
  Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  // Boxes that only touch also intersect.
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

Bounds Bounds::Transformed(const Mat4& m) const {
  if (Empty()) return *this;
  Bounds out;
  Vec3 lo = min(), hi = max();
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 (binary 101) takes hi.x, lo.y, hi.z.
    Vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    out.Encapsulate(m.MultiplyPoint(corner));
  }
  return out;
}

}  // namespace engine
