/*
 * Builds closed outlines from arcs, lines and curves without painting them. Each builder first
 * clears the current path, so of two calls in a row only the second shape remains. Angles are in
 * radians and grow clockwise on an untransformed surface, with -pi/2 pointing up, which is where
 * the star and the gear begin.
 */
#include "content/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::art {
namespace {
constexpr double kPi = std::numbers::pi;
}

void RoundedRectPath(cairo_t* cr, const Box& b, double radius) {
  // Half the shorter side is the largest radius that fits: a 100 by 40 box asked for 48 gets 20. A
  // negative box size would break clamp's rule that the upper bound is not below the lower.
  double r = std::clamp(radius, 0.0, std::min(b.w, b.h) / 2);
  cairo_new_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
  cairo_arc(cr, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
  cairo_arc(cr, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
  cairo_arc(cr, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // The points are already transformed when added, so restoring here keeps the ellipse but lets a
  // later stroke have an even width.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points,
              double rotation) {
  cairo_new_path(cr);
  // Tips and notches alternate, so five points make ten corners 36 degrees apart.
  int corners = std::max(3, points) * 2;
  for (int i = 0; i < corners; ++i) {
    double a = -kPi / 2 + rotation + i * kPi / (corners / 2);
    double r = i % 2 == 0 ? outerRadius : innerRadius;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void PlayTrianglePath(cairo_t* cr, double cx, double cy, double size, double cornerRadius) {
  // An equilateral triangle's centroid sits a third of the way in from its flat side;
  // shifting by that much makes it look centred inside a circle.
  double h = size, half = size * 0.56;
  double left = cx - h / 3, right = cx + 2 * h / 3;
  double px[3] = {left, right, left}, py[3] = {cy - half, cy, cy + half};
  cairo_new_path(cr);
  for (int i = 0; i < 3; ++i) {
    int prev = (i + 2) % 3, next = (i + 1) % 3;
    double ax = px[prev] - px[i], ay = py[prev] - py[i];
    double bx = px[next] - px[i], by = py[next] - py[i];
    double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A third of the shorter side at most, so the roundings at both ends of a side cannot meet.
    double r = std::min(cornerRadius, std::min(la, lb) / 3);
    double sx = px[i] + ax / la * r, sy = py[i] + ay / la * r;
    double ex = px[i] + bx / lb * r, ey = py[i] + by / lb * r;
    if (i == 0)
      cairo_move_to(cr, sx, sy);
    else
      cairo_line_to(cr, sx, sy);
    cairo_curve_to(cr, px[i], py[i], px[i], py[i], ex, ey);
  }
  cairo_close_path(cr);
}

void GearPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, double holeRadius,
              int teeth) {
  cairo_new_path(cr);
  double step = 2 * kPi / teeth;
  for (int i = 0; i < teeth; ++i) {
    double a = -kPi / 2 + i * step;
    // Each tooth is a little wider at its root than at its tip, so it reads as a cog.
    double root0 = a - step * 0.30, tip0 = a - step * 0.20, tip1 = a + step * 0.20, root1 = a + step * 0.30;
    auto at = [&](double ang, double r) {
      double x = cx + r * std::cos(ang), y = cy + r * std::sin(ang);
      if (i == 0 && ang == root0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    };
    at(root0, innerRadius);
    at(tip0, outerRadius);
    cairo_arc(cr, cx, cy, outerRadius, tip0, tip1);
    at(root1, innerRadius);
    // Follows the root circle to the next tooth, whose root starts at a + step - 0.30 * step, the
    // same angle.
    cairo_arc(cr, cx, cy, innerRadius, root1, a + step * 0.70);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // Wound against the outer outline, so the hole also stays open under cairo's default winding
  // rule.
  cairo_arc_negative(cr, cx, cy, holeRadius, 2 * kPi, 0);
  cairo_close_path(cr);
}

}  // namespace content::art
