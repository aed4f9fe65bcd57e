/*
 * Stores outlines and the convex pieces cut from them, and hands the pieces to the shape list when
 * shapes are built. The two lists share their indices, so they are resized together. A changed
 * outline has to be decomposed before Reshape, since BuildShapes reads only the pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/ShapeList.h"

namespace engine {
namespace {

// A pentagon a unit across, the outline a fresh polygon collider starts with.
std::vector<Vec2> DefaultOutline() {
  std::vector<Vec2> pts;
  for (int i = 0; i < 5; ++i) {
    float a = kPi * 0.5f + 2 * kPi * static_cast<float>(i) / 5;
    pts.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
  }
  return pts;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() {
  _paths.push_back(DefaultOutline());
  _pieces.emplace_back();
  Decompose(0);
}

// A negative count means none. Added paths are empty and so are their pieces, so nothing needs
// decomposing.
void PolygonCollider2D::SetPathCount(int count) {
  std::size_t n = count < 0 ? 0 : static_cast<std::size_t>(count);
  if (n == _paths.size()) return;
  _paths.resize(n);
  _pieces.resize(n);
  Reshape();
}

// The empty list is static so that the returned reference stays valid after a bad index.
const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
  static const std::vector<Vec2> kNone;
  if (index < 0 || index >= pathCount()) {
    Log::Error("PolygonCollider2D path " + std::to_string(index) + " is out of range on " + name());
    return kNone;
  }
  return _paths[static_cast<std::size_t>(index)];
}

// An index past the end grows the list: index 3 on a collider with one path leaves paths 1 and 2
// empty.
void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) {
    Log::Error("PolygonCollider2D path " + std::to_string(index) + " is out of range on " + name());
    return;
  }
  auto i = static_cast<std::size_t>(index);
  if (i >= _paths.size()) {
    _paths.resize(i + 1);
    _pieces.resize(i + 1);
  }
  _paths[i] = std::move(points);
  Decompose(i);
  Reshape();
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  _paths.resize(1);
  _pieces.resize(1);
  SetPath(0, std::move(points));
}

int PolygonCollider2D::GetTotalPointCount() const {
  std::size_t n = 0;
  for (auto& p : _paths) n += p.size();
  return static_cast<int>(n);
}

// An empty path is a legitimate placeholder and gives no warning. An incomplete cut does warn, but
// its pieces are still used.
void PolygonCollider2D::Decompose(std::size_t index) {
  if (_paths[index].empty()) {
    _pieces[index].clear();
    return;
  }
  physics::Decomposition d = physics::DecomposeConvex(_paths[index]);
  if (!d.complete)
    Log::Warning("PolygonCollider2D path " + std::to_string(index) + " on " + name() +
                 " crosses itself or has fewer than three corners; only part of it collides");
  _pieces[index] = std::move(d.pieces);
}

// The offset is added here and not stored in the pieces, so they do not depend on it.
void PolygonCollider2D::BuildShapes(physics::ShapeList& shapes) const {
  for (auto& path : _pieces)
    for (auto& piece : path) {
      Vec2 pts[8];
      int n = 0;
      for (Vec2 p : piece)
        if (n < 8) pts[n++] = p + offset();
      shapes.AddPolygon(pts, n);
    }
}

}  // namespace engine
