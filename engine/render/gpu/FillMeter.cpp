/*
 * Estimates the pixels a draw shades: vertices are projected to viewport pixels, then the
 * triangles' areas are summed, each reduced by the share of its bounding box that the clip cuts
 * off. Overlapping triangles are counted again each time.
 */
#include "engine/render/gpu/FillMeter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::gpu {

namespace {

Vec2 ToPixels(const Mat4& mvp, Vec3 p, IntRect viewport) {
  Vec3 ndc = mvp.MultiplyPoint(p);
  return {viewport.x + (ndc.x + 1) * 0.5f * viewport.width,
          viewport.y + (ndc.y + 1) * 0.5f * viewport.height};
}

// Scales the area by the part of the bounding box inside the clip: a 10 x 10 right triangle (area
// 50) with half its box clipped away counts 25, whichever half it was.
double TrianglePixels(Vec2 a, Vec2 b, Vec2 c, IntRect clip) {
  double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  if (area <= 0) return 0;
  double x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
  double y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
  double box = (x1 - x0) * (y1 - y0);
  double cx =
      std::max(0.0, std::min<double>(x1, clip.x + clip.width) - std::max<double>(x0, clip.x));
  double cy =
      std::max(0.0, std::min<double>(y1, clip.y + clip.height) - std::max<double>(y0, clip.y));
  return box > 0 ? area * (cx * cy) / box : 0;
}

}  // namespace

double CoveredPixels(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     const Mat4& mvp, IntRect viewport, IntRect clip, Topology topology) {
  if (topology != Topology::Triangles || clip.Empty()) return 0;
  std::vector<Vec2> pixels(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) pixels[i] = ToPixels(mvp, vertices[i].position, viewport);
  std::size_t count = indices.empty() ? vertices.size() : indices.size();
  auto at = [&](std::size_t i) { return pixels[indices.empty() ? i : indices[i]]; };
  double total = 0;
  // One or two leftover vertices or indices make no triangle and are ignored.
  for (std::size_t i = 0; i + 2 < count; i += 3)
    total += TrianglePixels(at(i), at(i + 1), at(i + 2), clip);
  return total;
}

}  // namespace engine::gpu
