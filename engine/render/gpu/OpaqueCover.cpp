#include "engine/render/gpu/OpaqueCover.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gpu/ScreenBox.h"

namespace engine::gpu {

namespace {

// The corner on screen, in pixels; nothing behind the eye or outside the depth range
// (clipped away).
std::optional<Vec3> OnScreen(Vec3 p, const Mat4& m, IntRect viewport) {
  std::optional<Vec3> on = ToViewportPixels(p, m, viewport);
  if (!on || !(on->z >= -1 && on->z <= 1) || !std::isfinite(on->x) || !std::isfinite(on->y)) return std::nullopt;
  return on;
}

// `r` less `cover`: up to four rectangles, the rows below and above the cover the width of
// `r`, the columns beside it as tall as the cover.
void Subtract(IntRect r, IntRect cover, std::vector<IntRect>& out) {
  IntRect overlap = IntRect::Intersect(r, cover);
  if (overlap.Empty()) {
    out.push_back(r);
    return;
  }
  int top = r.y + r.height, overlapTop = overlap.y + overlap.height;
  int right = r.x + r.width, overlapRight = overlap.x + overlap.width;
  IntRect parts[4] = {{r.x, r.y, r.width, overlap.y - r.y},
                      {r.x, overlapTop, r.width, top - overlapTop},
                      {r.x, overlap.y, overlap.x - r.x, overlap.height},
                      {overlapRight, overlap.y, right - overlapRight, overlap.height}};
  for (const IntRect& p : parts)
    if (!p.Empty()) out.push_back(p);
}

}  // namespace

std::optional<IntRect> PixelsInsideQuad(std::span<const Vertex> quad, std::span<const std::uint32_t> indices,
                                        const Mat4& mvp, IntRect viewport, IntRect clip) {
  if (quad.size() != 4 || indices.size() != 6) return std::nullopt;
  Vec3 p[4];
  for (int i = 0; i < 4; ++i) {
    std::optional<Vec3> s = OnScreen(quad[static_cast<std::size_t>(i)].position, mvp, viewport);
    if (!s) return std::nullopt;
    p[i] = *s;
  }
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec3& q : p)
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  // Upright: every corner on the box's edges (a turned quad would leave the box's corners bare).
  constexpr float kEps = 1e-3f;
  auto onEdge = [&](float v, float lo, float hi) {
    return std::abs(v - lo) < kEps || std::abs(v - hi) < kEps;
  };
  for (const Vec3& q : p)
    if (!onEdge(q.x, x0, x1) || !onEdge(q.y, y0, y1)) return std::nullopt;
  // The two triangles must make the whole rectangle, not one half twice: each leaves out one
  // corner, and the two corners left out face each other across the rectangle.
  if (!(x1 - x0 > 0 && y1 - y0 > 0)) return std::nullopt;
  int omitted[2];
  for (int t = 0; t < 2; ++t) {
    std::uint32_t a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
    if (a >= 4 || b >= 4 || c >= 4 || a == b || b == c || a == c) return std::nullopt;
    omitted[t] = static_cast<int>(6 - a - b - c);
  }
  const Vec3 &u = p[omitted[0]], &v = p[omitted[1]];
  if (std::abs(u.x - v.x) < kEps || std::abs(u.y - v.y) < kEps) return std::nullopt;
  // Far outside the window the integers below would overflow; the clip is what counts.
  auto bound = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
  int left = static_cast<int>(std::ceil(bound(x0))), right = static_cast<int>(std::floor(bound(x1)));
  int bottom = static_cast<int>(std::ceil(bound(y0))), top = static_cast<int>(std::floor(bound(y1)));
  IntRect inside = IntRect::Intersect(clip, {left, bottom, right - left, top - bottom});
  if (inside.Empty()) return std::nullopt;
  return inside;
}

std::optional<std::vector<IntRect>> Uncovered(IntRect area, std::span<const IntRect> covers,
                                              std::size_t maxParts) {
  std::vector<IntRect> parts{area}, next;
  for (const IntRect& cover : covers) {
    next.clear();
    for (const IntRect& r : parts) Subtract(r, cover, next);
    parts.swap(next);
    if (parts.size() > maxParts) return std::nullopt;
  }
  return parts;
}

namespace {
long long Area(const std::vector<IntRect>& parts) {
  long long area = 0;
  for (const IntRect& r : parts) area += r.Area();
  return area;
}
}  // namespace

std::vector<IntRect> PartsWorthDrawing(IntRect box, std::vector<IntRect> covers, std::span<const IntRect> draws,
                                       long long minPixels, std::size_t maxParts) {
  std::stable_sort(covers.begin(), covers.end(), [](IntRect a, IntRect b) { return a.Area() > b.Area(); });
  auto drawsIn = [&](const std::vector<IntRect>& parts) {
    long long count = 0;
    for (const IntRect& part : parts)
      for (const IntRect& d : draws)
        if (!IntRect::Intersect(part, d).Empty()) ++count;
    return count;
  };
  std::vector<IntRect> parts{box}, next;
  long long drawn = drawsIn(parts);
  for (const IntRect& cover : covers) {
    next.clear();
    for (const IntRect& part : parts) Subtract(part, cover, next);
    if (next.size() > maxParts) continue;
    long long spared = Area(parts) - Area(next);
    if (spared <= 0) continue;
    long long more = drawsIn(next) - drawn;
    if (more > 0 && spared < minPixels * more) continue;
    parts.swap(next);
    drawn += more;
  }
  return parts;
}

}  // namespace engine::gpu
