#pragma once
// Where a spinner's parts lie in its picture, shared by the art that paints them and the
// template that draws the picture through a tight outline. Lengths are fractions of the
// picture's width, the origin at the picture's centre, y up.
//
// A turning spinner changes every pixel of the box round its quad on screen; a quad turned
// by 45 degrees has a box twice its own area. The outline hugs what the art paints, so its
// box stays near the spinner's own size at every angle and the transparent corners of the
// picture are neither shaded nor redrawn.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/games/fidget/SpinnerLooks.h"

namespace content::games::fidget {

struct ShapePoint {
  double x = 0, y = 0;
};

struct SpinnerLayout {
  int lobes = 3;
  double reach = 0;  // hub to a lobe's centre
  double lobe = 0;   // a bearing's radius
  double body = 0;   // the hub disc of the body
  double arm = 0;    // the body round each lobe
};

inline SpinnerLayout LayoutOf(const SpinnerLook& look) {
  const int n = look.lobes;
  SpinnerLayout l;
  l.lobes = n;
  l.reach = n > 4 ? 0.31 : 0.27;
  l.lobe = n > 4 ? 0.115 : n > 3 ? 0.135 : 0.15;
  l.body = l.reach * 0.72;
  l.arm = l.lobe * 1.38;
  return l;
}

// The angle of lobe i, radians, picture y up (the art's y runs down, so it mirrors it).
inline double LobeAngle(const SpinnerLayout& l, int i) {
  constexpr double kPi = 3.14159265358979323846;
  return kPi / 2 - i * 2 * kPi / l.lobes;
}

// The drop shadow under the body, as the art paints it: moved down by `shadowDrop`, softened
// by `shadowBlur`; the rim outline is `rim` wide over the body's edge.
inline constexpr double kShadowDrop = 0.02;
inline constexpr double kShadowBlur = 0.025;
inline constexpr double kRim = 0.024;
// How far the shadow's blur carries ink beyond the shape: three box passes, each ~blur/1.7
// wide, plus a pixel of rounding at the smallest picture (256 px), with room to spare.
inline constexpr double kShadowSpread = 3 * kShadowBlur / 1.7 + 1.0 / 256 + 0.01;

// A convex polygon, anticlockwise, inside the picture's square, holding every pixel the art
// inks: the body and its rim, and the shadow under them. `sides` lines, each touching the
// inked shape from outside, cut the outline; the picture's edges cut it too.
inline std::vector<ShapePoint> SpinnerOutline(const SpinnerLook& look, int sides = 24) {
  constexpr double kPi = 3.14159265358979323846;
  const SpinnerLayout l = LayoutOf(look);
  struct Disc {
    double x, y, r;
  };
  std::vector<Disc> discs;
  auto addBody = [&](double dy, double grow) {
    discs.push_back({0, dy, l.body + grow});
    for (int i = 0; i < l.lobes; ++i) {
      const double a = LobeAngle(l, i);
      discs.push_back({std::cos(a) * l.reach, std::sin(a) * l.reach + dy, l.arm + grow});
    }
  };
  addBody(0, kRim / 2);
  addBody(-kShadowDrop, kShadowSpread);
  // Each side's line: the points p with p . u <= reach along u.
  std::vector<std::array<double, 3>> lines;  // ux, uy, reach
  for (int k = 0; k < sides; ++k) {
    const double a = 2 * kPi * k / sides;
    const double ux = std::cos(a), uy = std::sin(a);
    double h = -1e9;
    for (const Disc& d : discs) h = std::max(h, d.x * ux + d.y * uy + d.r);
    lines.push_back({ux, uy, h});
  }
  // The polygon's corners, where neighbouring lines meet.
  std::vector<ShapePoint> polygon;
  for (int k = 0; k < sides; ++k) {
    const auto& a = lines[static_cast<size_t>(k)];
    const auto& b = lines[static_cast<size_t>((k + 1) % sides)];
    const double det = a[0] * b[1] - a[1] * b[0];
    polygon.push_back({(a[2] * b[1] - a[1] * b[2]) / det, (a[0] * b[2] - a[2] * b[0]) / det});
  }
  // Clipped to the picture's square (Sutherland-Hodgman, one edge at a time).
  const std::array<std::array<double, 3>, 4> edges = {{{1, 0, 0.5}, {0, 1, 0.5}, {-1, 0, 0.5}, {0, -1, 0.5}}};
  for (const auto& e : edges) {
    std::vector<ShapePoint> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const ShapePoint p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      const double dp = p.x * e[0] + p.y * e[1] - e[2], dq = q.x * e[0] + q.y * e[1] - e[2];
      if (dp <= 0) kept.push_back(p);
      if ((dp < 0) != (dq < 0) && dp != dq) {
        const double t = dp / (dp - dq);
        kept.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
      }
    }
    polygon = std::move(kept);
  }
  return polygon;
}

}  // namespace content::games::fidget
