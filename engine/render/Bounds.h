#pragma once
// An axis-aligned box in world (or mesh) units: what a renderer covers, for culling and
// for building colliders from pictures. An empty box (no point added yet) has negative
// extents, so the first Encapsulate sets it instead of growing from the origin.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vec3 center{};
  Vec3 extents{-1, -1, -1};  // half the size on each axis; negative: empty

  Bounds() = default;
  Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vec3 min, Vec3 max);

  bool Empty() const { return extents.x < 0 || extents.y < 0 || extents.z < 0; }
  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount);  // grows every side by amount / 2, as the size grows by amount
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
  // The box around this one once moved by `matrix` (its eight corners, re-boxed).
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
