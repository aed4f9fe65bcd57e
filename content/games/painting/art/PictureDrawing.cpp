/*
 * Turns a picture's parts, held as shapes in design units, into cairo drawings. The public
 * functions scale the context with ToCanvas and then send parts through PaintPart, which builds
 * each shape's path and fills or strokes it. The order of the parts is their stacking order: a
 * later part lies over the earlier ones. DrawPart and DrawOutline use the CLEAR operator to cut
 * away what is covered, so they erase anything already on the surface there and need a transparent
 * layer of their own.
 */
#include "content/games/painting/art/PictureDrawing.h"

#include <cmath>

#include "content/art/Palette.h"
#include "content/art/Shapes.h"

namespace content::art::painting {

namespace {

using games::painting::Part;
using games::painting::Point;
using games::painting::Shape;
using games::painting::ShapeKind;

constexpr double kPi = 3.14159265358979323846;
constexpr double kMargin = games::painting::kCanvasMargin;
constexpr double kLineWidth = 16;  // design units

// Design units (0..1000) to canvas pixels.
void ToCanvas(cairo_t* cr, int size) {
  // Design 0 lands at size * kMargin and 1000 at size * (1 - kMargin). The translation comes
  // before the scale because it is in pixels.
  double scale = size * (1 - 2 * kMargin) / 1000.0;
  cairo_translate(cr, size * kMargin, size * kMargin);
  cairo_scale(cr, scale, scale);
}

// A polygon whose corners are rounded by `r` (a curve through each corner's neighbourhood).
void RoundedPolygon(cairo_t* cr, const std::vector<Point>& pts, double r) {
  const std::size_t n = pts.size();
  if (n < 3) return;
  auto towards = [](Point a, Point b, double d) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // A curve may use at most half an edge, so the curves at its two ends cannot cross. On an edge
    // of 100, r = 30 starts 30 from the corner, while r = 80 is held to 50. Repeated points give a
    // zero length and stay where they are.
    double t = len > 0 ? std::min(d / len, 0.5) : 0;
    return Point{static_cast<float>(a.x + dx * t), static_cast<float>(a.y + dy * t)};
  };
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping below zero when i is 0.
    Point prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    Point in = towards(cur, prev, r), out = towards(cur, next, r);
    if (i == 0) cairo_move_to(cr, in.x, in.y);
    else cairo_line_to(cr, in.x, in.y);
    cairo_curve_to(cr, cur.x, cur.y, cur.x, cur.y, out.x, out.y);
  }
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.4, cy, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.4, cy, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void ShapePath(cairo_t* cr, const Shape& s) {
  // Drops any earlier path first; otherwise cairo would join the ellipse's arc to the old current
  // point with a line.
  cairo_new_path(cr);
  switch (s.kind) {
    case ShapeKind::Ellipse:
      cairo_save(cr);
      cairo_translate(cr, s.x, s.y);
      cairo_rotate(cr, s.turn * kPi / 180.0);
      // w and h are radii here and must not be zero, as cairo rejects a scale of zero. The
      // transform is undone before the caller strokes, so the line keeps an even width on a
      // stretched ellipse.
      cairo_scale(cr, s.w, s.h);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      break;
    case ShapeKind::RoundRect:
      if (s.r > 0) RoundedRectPath(cr, Box{s.x, s.y, s.w, s.h}, s.r);
      else cairo_rectangle(cr, s.x, s.y, s.w, s.h);
      break;
    case ShapeKind::Polygon:
      RoundedPolygon(cr, s.points, s.r);
      break;
    case ShapeKind::Star:
      // A star uses the fields differently: w and h are its two radii and r is the number of
      // points.
      StarPath(cr, s.x, s.y, s.w, s.h, static_cast<int>(s.r), s.turn * kPi / 180.0);
      break;
    case ShapeKind::Heart:
      HeartPath(cr, s.x, s.y, s.w);
      break;
  }
}

// Fills (or strokes) a part, cut to the first part when it asks to be.
void PaintPart(cairo_t* cr, const PaintPicture& picture, const Part& part, bool stroke) {
  cairo_save(cr);
  if (part.insideFirst && !picture.parts.empty()) {
    // The first part's shapes as one path: its union is the clip.
    std::vector<cairo_path_t*> pieces;
    // ShapePath starts a new path each time, so each shape is copied out before the next one wipes
    // it, then all are joined below.
    for (const Shape& s : picture.parts.front().shapes) {
      ShapePath(cr, s);
      pieces.push_back(cairo_copy_path(cr));
    }
    cairo_new_path(cr);
    for (cairo_path_t* piece : pieces) {
      cairo_append_path(cr, piece);
      cairo_path_destroy(piece);
    }
    // With the even-odd rule, places where two of the shapes overlap would become holes in the
    // clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
  }
  for (const Shape& s : part.shapes) {
    ShapePath(cr, s);
    if (stroke) cairo_stroke(cr);
    else cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawDetails(cairo_t* cr, const PaintPicture& picture) {
  for (const auto& d : picture.details) {
    cairo_new_path(cr);
    if (d.dot && d.line.size() >= 2) {
      // For a dot the first point is the centre and the second point's x is the radius; its y is
      // not used.
      cairo_arc(cr, d.line[0].x, d.line[0].y, d.line[1].x, 0, 2 * kPi);
      cairo_fill(cr);
      continue;
    }
    for (std::size_t i = 0; i < d.line.size(); ++i) {
      if (i == 0) cairo_move_to(cr, d.line[i].x, d.line[i].y);
      else cairo_line_to(cr, d.line[i].x, d.line[i].y);
    }
    cairo_set_line_width(cr, kLineWidth * 0.8);
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawPart(cairo_t* cr, int size, const PaintPicture& picture, int part) {
  cairo_save(cr);
  ToCanvas(cr, size);
  SetColor(cr, engine::Color::White());
  PaintPart(cr, picture, picture.parts[part], false);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // With four parts, part 1 is painted and then parts 2 and 3 are cleared out of it. `part` must
  // be a valid index, as it is not checked.
  for (std::size_t j = part + 1; j < picture.parts.size(); ++j) PaintPart(cr, picture, picture.parts[j], false);
  cairo_restore(cr);
}

// Each part strokes twice the line width along its edge and then clears its own area: the
// outer half stays as its outline, and whatever lay under the part is wiped.
void DrawOutline(cairo_t* cr, int size, const PaintPicture& picture, engine::Color color) {
  cairo_save(cr);
  ToCanvas(cr, size);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Part& part : picture.parts) {
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    SetColor(cr, color);
    cairo_set_line_width(cr, kLineWidth * 2);
    // All of the part's shapes are stroked before any is cleared, so the lines where its own
    // shapes overlap vanish and the part gets one joint outline, 16 of the 32 units wide.
    PaintPart(cr, picture, part, true);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    PaintPart(cr, picture, part, false);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  SetColor(cr, color);
  DrawDetails(cr, picture);
  cairo_restore(cr);
}

void DrawThumbnail(cairo_t* cr, int size, const PaintPicture& picture) {
  cairo_save(cr);
  ToCanvas(cr, size);
  SetColor(cr, engine::Color::White());
  for (const Part& part : picture.parts) PaintPart(cr, picture, part, false);
  cairo_restore(cr);
  // The outline clears inside each part, which would also wipe the white just painted. In a group
  // it can only clear its own layer, which is then laid over the white. The scale was restored
  // above because DrawOutline applies its own.
  cairo_push_group(cr);
  DrawOutline(cr, size, picture, Hex(0x4A3B6B));
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

}  // namespace content::art::painting
