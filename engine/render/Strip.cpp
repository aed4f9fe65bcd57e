/*
 * Builds a camera-facing ribbon in two passes over the points. The first sums the length; the
 * second emits a vertex pair per point, half a width to either side, with u as the share of the
 * length covered so far. Indices then join neighbouring pairs into quads.
 */
#include "engine/render/Strip.h"

namespace engine {

namespace {
Vec3 SideAt(Vec3 tangent, Vec3 toViewer, Vec3 previous) {
  Vec3 side = Vec3::Cross(toViewer, tangent).Normalized();
  // Coinciding neighbours also end here, as their tangent is zero. The caller feeds each result
  // back in, starting from {0, 1, 0}, so there is always a side to fall back on.
  if (side == Vec3{}) return previous;  // the ribbon runs straight at the viewer here
  return side;
}
}  // namespace

void AppendStrip(std::span<const StripPoint> points, const ViewAxes& view, bool loop,
                 std::vector<gpu::Vertex>& vertices, std::vector<std::uint32_t>& indices) {
  std::size_t n = points.size();
  if (n < 2) return;
  std::size_t count = loop ? n + 1 : n;  // a loop repeats its first point at the end
  auto at = [&](std::size_t i) -> const StripPoint& { return points[i % n]; };

  float total = 0;
  for (std::size_t i = 1; i < count; ++i) total += Vec3::Distance(at(i).position, at(i - 1).position);
  // The buffers may already hold other strips, so indices start after their vertices.
  auto base = static_cast<std::uint32_t>(vertices.size());
  float run = 0;
  Vec3 side{0, 1, 0};
  for (std::size_t i = 0; i < count; ++i) {
    const StripPoint& p = at(i);
    if (i > 0) run += Vec3::Distance(p.position, at(i - 1).position);
    Vec3 prev, next;
    if (loop) {
      // The first point and its repeat at i = n both get neighbours n - 1 and 1, so both ends of
      // the loop have the same tangent.
      prev = at((i + n - 1) % n).position;
      next = at(i + 1).position;
    } else {
      prev = i > 0 ? at(i - 1).position : p.position;
      next = i + 1 < count ? at(i + 1).position : p.position;
    }
    side = SideAt((next - prev).Normalized(), view.ToViewer(p.position), side);
    Vec3 offset = side * (p.width * 0.5f);
    float u = total > 0 ? run / total : 0;
    vertices.push_back({p.position - offset, {u, 0}, p.color});
    vertices.push_back({p.position + offset, {u, 1}, p.color});
  }
  for (std::uint32_t i = 0; i + 1 < count; ++i) {
    // With base 10 and i = 1, a is 12 and the quad is the triangles 12, 13, 14 and 13, 15, 14.
    std::uint32_t a = base + 2 * i;
    for (std::uint32_t k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices.push_back(k);
  }
}

}  // namespace engine
