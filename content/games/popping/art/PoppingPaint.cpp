/*
 * Shared brushwork for the popping pictures: hue-shifted emoji, glass spheres, washes and scaled
 * backdrops. Each helper paints straight onto the caller's context over what is already there, so
 * callers draw from back to front; a creature, for instance, goes down before the sphere that
 * covers it.
 */
#include "content/games/popping/art/PoppingPaint.h"

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"

namespace content::art::popping {

using engine::Color;

void TintedEmoji(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, std::uint32_t tint) {
  cairo_push_group(cr);
  EmojiFont::Shared().Draw(cr, codepoint, cx, cy, size);
  // The group is kept as a pattern because it serves twice, as the picture and as the mask for the
  // tint. Popping it hands over a reference, released at the end.
  cairo_pattern_t* emoji = cairo_pop_group(cr);
  cairo_set_source(cr, emoji);
  cairo_paint(cr);
  if (tint != 0) {
    cairo_save(cr);
    // This operator takes only the hue from the tint and keeps the saturation and lightness
    // beneath, so greys stay grey. It blends with whatever the target holds, so a tinted emoji
    // should be drawn on an empty surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_HSL_HUE);
    SetColor(cr, Hex(tint));
    cairo_mask(cr, emoji);
    cairo_restore(cr);
  }
  cairo_pattern_destroy(emoji);
}

void GlassSphere(cairo_t* cr, double cx, double cy, double r, Color rim, Color sheen) {
  SoftGlow(cr, cx, cy, r * 1.08, WithAlpha(rim, 0.35f));
  CirclePath(cr, cx, cy, r);
  // Stops are measured from the inner circle at 0.2r, so 0.62 falls at about 0.7r and 0.88 at
  // about 0.9r. Most of the colour therefore gathers near the edge.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
  AddStop(body, 0, Color{1, 1, 1, 0.05f});
  AddStop(body, 0.62, WithAlpha(sheen, 0.12f));
  AddStop(body, 0.88, WithAlpha(sheen, 0.45f));
  AddStop(body, 1, WithAlpha(rim, 0.85f));
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  Outline(cr, r * 0.035, Color{1, 1, 1, 0.75f});
  cairo_new_path(cr);
  // The window: a curved streak of light at the top left and a dot beside it.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.38, cy - r * 0.42);
  cairo_rotate(cr, -0.7);
  EllipsePath(cr, 0, 0, r * 0.34, r * 0.14);
  cairo_restore(cr);
  SetColor(cr, Color{1, 1, 1, 0.8f});
  cairo_fill(cr);
  CirclePath(cr, cx - r * 0.02, cy - r * 0.66, r * 0.07);
  SetColor(cr, Color{1, 1, 1, 0.85f});
  cairo_fill(cr);
  // A faint bounce of light at the bottom right.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r * 0.82, 0.15 * kPi, 0.45 * kPi);
  cairo_set_line_width(cr, r * 0.06);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.45f});
  cairo_stroke(cr);
}

void Wash(cairo_t* cr, int w, int h, Color top, Color bottom, Color spots) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillLinear(cr, 0, 0, 0, h, top, bottom);
  cairo_new_path(cr);
  struct Spot {
    double x, y, r;
  };
  const Spot kSpots[] = {{0.15, 0.12, 0.25}, {0.85, 0.25, 0.3}, {0.25, 0.55, 0.18},
                         {0.8, 0.7, 0.24},   {0.4, 0.9, 0.28},  {0.6, 0.42, 0.15}};
  // Radii follow the width only, so the spots stay round on a tall picture.
  for (const Spot& s : kSpots) SoftGlow(cr, s.x * w, s.y * h, s.r * w, spots);
}

void DrawBackdropLaidOut(cairo_t* cr, int w, int h, void (*draw)(cairo_t*, int, int)) {
  cairo_save(cr);
  // For the 720 x 960 textures both factors are 4/3, so circles stay round; the cast avoids an
  // integer division that would give 1.
  cairo_scale(cr, static_cast<double>(w) / kBackdropLayoutW, static_cast<double>(h) / kBackdropLayoutH);
  draw(cr, kBackdropLayoutW, kBackdropLayoutH);
  cairo_restore(cr);
}

}  // namespace content::art::popping
