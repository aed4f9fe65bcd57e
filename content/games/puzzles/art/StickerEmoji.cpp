#include "content/games/puzzles/art/StickerEmoji.h"

#include <cmath>

#include "content/art/EmojiFont.h"

namespace content::art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The emoji alone on a transparent square of `side` pixels (caller destroys).
cairo_surface_t* EmojiAlone(char32_t codepoint, int side, double size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* c = cairo_create(surface);
  EmojiFont::Shared().Draw(c, codepoint, side / 2.0, side / 2.0, size);
  cairo_destroy(c);
  return surface;
}

// Paints `colour` wherever the emoji's shape lies, shifted by (dx, dy).
void PaintShape(cairo_t* cr, cairo_surface_t* shape, double x, double y, double r, double g, double b,
                double a) {
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_mask_surface(cr, shape, x, y);
}

}  // namespace

void StickerEmoji(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, double rim) {
  const int side = static_cast<int>(std::ceil(size * 1.1 + 4 * rim));
  cairo_surface_t* shape = EmojiAlone(codepoint, side, size);
  const double x = cx - side / 2.0, y = cy - side / 2.0;
  // A soft shadow below: the shape spread out a little, in several faint layers.
  for (int i = 0; i < 12; ++i) {
    double a = 2 * kPi * i / 12;
    PaintShape(cr, shape, x + std::cos(a) * rim * 0.8, y + rim * 0.9 + std::sin(a) * rim * 0.8, 0.15, 0.1,
               0.3, 0.06);
  }
  // The white rim: the shape stamped all round at the rim's distance.
  if (rim > 0)
    for (double r : {rim, rim * 0.5})
      for (int i = 0; i < 24; ++i) {
        double a = 2 * kPi * i / 24;
        PaintShape(cr, shape, x + std::cos(a) * r, y + std::sin(a) * r, 1, 1, 1, 1);
      }
  cairo_set_source_surface(cr, shape, x, y);
  cairo_paint(cr);
  cairo_surface_destroy(shape);
}

}  // namespace content::art
