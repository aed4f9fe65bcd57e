#pragma once
// Paths for the baked art. Each replaces the current path and leaves it for the caller
// to fill, stroke or clip; coordinates are cairo's (y runs downwards).
#include <cairo.h>

#include <functional>

namespace content::art {

// A drawing of a path, so effects (shadows, glows) can redraw the same shape.
using PathFn = std::function<void(cairo_t*)>;

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double CenterX() const { return x + w / 2; }
  double CenterY() const { return y + h / 2; }
};

void RoundedRectPath(cairo_t* cr, const Box& box, double radius);
void CirclePath(cairo_t* cr, double cx, double cy, double radius);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A star with `points` tips, the first pointing up (rotated by `rotation` radians).
void StarPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, int points = 5,
              double rotation = 0);
// A rounded triangle pointing right, for play buttons; (cx, cy) is its visual centre.
void PlayTrianglePath(cairo_t* cr, double cx, double cy, double size, double cornerRadius);
// A cog with `teeth` rounded teeth and a hole, filled with the even-odd rule.
void GearPath(cairo_t* cr, double cx, double cy, double outerRadius, double innerRadius, double holeRadius,
              int teeth);

}  // namespace content::art
