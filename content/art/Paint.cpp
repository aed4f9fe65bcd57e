/*
 * Paints gradients and strokes through a cairo context's current path. The fills and the outline
 * keep that path, so one shape can be filled and then stroked, while the glow builds its own
 * circle and uses it up. The source colour and line settings set here stay on the context
 * afterwards.
 */
#include "content/art/Paint.h"

#include <cmath>

namespace content::art {

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, engine::Color from,
                engine::Color to) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0, from);
  AddStop(p, 1, to);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference as the source, so this releases only the local one.
  cairo_pattern_destroy(p);
}

void FillVertical3(cairo_t* cr, double y0, double y1, engine::Color top, engine::Color middle,
                   engine::Color bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 0.5, middle);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double radius, engine::Color inner, engine::Color outer) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(p, 0, inner);
  AddStop(p, 1, outer);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void Outline(cairo_t* cr, double width, engine::Color color) {
  SetColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void SoftGlow(cairo_t* cr, double cx, double cy, double radius, engine::Color color) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  // Nine stops of exp(-4 t^2) are close enough to a gaussian that no banding shows.
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    // The linear factor takes alpha to exactly 0 at the rim, where exp(-4) alone would leave a
    // faint edge; t = 0.5 gives 0.368 * 0.5 = 0.184.
    double a = std::exp(-4.0 * t * t) * (1.0 - t);
    AddStop(p, t, WithAlpha(color, static_cast<float>(color.a * a)));
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * 3.14159265358979);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void GlowingSky(cairo_t* cr, int w, int h, engine::Color top, engine::Color middle, engine::Color bottom,
                std::span<const GlowSpot> spots, float alpha) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical3(cr, 0, h, top, middle, bottom);
  // SoftGlow clears the path itself, so this matters when `spots` is empty: the rectangle would
  // otherwise stay for the caller.
  cairo_new_path(cr);
  for (const GlowSpot& g : spots) SoftGlow(cr, g.x * w, g.y * h, g.r * w, Hex(g.color, alpha));
}

}  // namespace content::art
