/*
 * Paints the small pictures the painting games pick from and paint with, and hands them to the
 * asset registry. RegisterPalettes walks the colour, pattern and glitter lists and registers one
 * picture per entry: an address, its folders, a pixel size and a draw function. The draw functions
 * work from their arguments alone and share nothing between calls, so the pictures can be drawn in
 * any order.
 */
#include "content/games/painting/art/PaintingPalettes.h"

#include <cmath>
#include <random>

#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/painting/PaintingArtList.h"

namespace content::art::painting {

namespace {

using engine::Color;
using games::painting::Tile;
constexpr double kPi = 3.14159265358979323846;

// A round blob of paint, flat in its lower half so the palette can be read from the
// picture (the loader samples a pixel 50 px in from the bottom-left corner).
void DrawColorDrop(cairo_t* cr, int w, int h, Color c) {
  // At 140 px the centre is (70, 70) and r is 61.6. With cairo's y running down, the sampled pixel
  // is (50, 90), about 28 px from the centre and so well inside the plain fill.
  double cx = w / 2.0, cy = h / 2.0, r = w * 0.44;
  CirclePath(cr, cx, cy + 3, r);
  SetColor(cr, Color{0, 0, 0, 0.18f});
  cairo_fill(cr);
  CirclePath(cr, cx, cy, r);
  SetColor(cr, c);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  SetColor(cr, Darker(c, 0.18f));
  cairo_stroke(cr);
  // On a 140 px drop the shine ends at about y = 52. It does cover x = 50, so only its height
  // keeps it off the sampled pixel; moved lower, it would change the colour that is read.
  EllipsePath(cr, cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16);
  SetColor(cr, Color{1, 1, 1, 0.55f});
  cairo_fill(cr);
}

void Background(cairo_t* cr, int w, int h, Color c) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, c);
  cairo_fill(cr);
}

// Every motif repeats seamlessly over its square, so neighbouring tiles meet cleanly.
void DrawPattern(cairo_t* cr, int w, int h, const Tile& t) {
  const Color base = Hex(t.base), accent = Hex(t.accent);
  const std::string name = t.name;
  Background(cr, w, h, base);
  SetColor(cr, accent);
  if (name == "Stripes") {
    cairo_set_line_width(cr, w * 0.13);
    // On a 256 px tile the centre lines start at multiples of 128 and end 256 px further left, so
    // they cross the top and bottom edges at the same places.
    for (int k = -1; k <= 5; ++k) {
      cairo_move_to(cr, k * w * 0.5, 0);
      cairo_line_to(cr, k * w * 0.5 - h, h);
    }
    cairo_stroke(cr);
  } else if (name == "Dots") {
    CirclePath(cr, w * 0.25, h * 0.25, w * 0.13);
    cairo_fill(cr);
    CirclePath(cr, w * 0.75, h * 0.75, w * 0.13);
    cairo_fill(cr);
  } else if (name == "Stars") {
    StarPath(cr, w * 0.5, h * 0.5, w * 0.3, w * 0.13, 5);
    cairo_fill(cr);
  } else if (name == "Hearts") {
    double s = w * 0.28, cx = w * 0.5, cy = h * 0.5;
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.4, cy, cx - s * 0.9, cy - s, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.9, cy - s, cx + s * 1.4, cy, cx, cy + s * 0.9);
    cairo_fill(cr);
  } else if (name == "Checks") {
    cairo_rectangle(cr, 0, 0, w / 2.0, h / 2.0);
    cairo_rectangle(cr, w / 2.0, h / 2.0, w / 2.0, h / 2.0);
    cairo_fill(cr);
  } else if (name == "Waves") {
    cairo_set_line_width(cr, h * 0.12);
    for (double y : {0.25, 0.75}) {
      cairo_move_to(cr, 0, y * h);
      // Up for half the width, then down for the other half. The curve enters and leaves at the
      // same height and the same slope, so the next tile carries it on without a kink.
      cairo_curve_to(cr, w * 0.25, y * h - h * 0.15, w * 0.25, y * h - h * 0.15, w * 0.5, y * h);
      cairo_curve_to(cr, w * 0.75, y * h + h * 0.15, w * 0.75, y * h + h * 0.15, w, y * h);
    }
    cairo_stroke(cr);
  } else if (name == "Rainbow") {
    const std::uint32_t bands[] = {0xFF3B30, 0xFF9500, 0xFFD60A, 0x34C759, 0x007AFF, 0xAF52DE};
    for (int i = 0; i < 6; ++i) {
      // A band is 42.67 px high on a 256 px tile, so its edges fall between pixels. The extra
      // pixel runs under the next band, which is painted later and covers it, and no base colour
      // shows through.
      cairo_rectangle(cr, 0, i * h / 6.0, w, h / 6.0 + 1);
      SetColor(cr, Hex(bands[i]));
      cairo_fill(cr);
    }
  } else {  // flowers
    // Any name not matched above lands here too. Five petals sit 72 degrees apart, the first
    // pointing right, and the white centre goes on last to cover where they meet.
    for (int i = 0; i < 5; ++i) {
      double a = i * 2 * kPi / 5;
      CirclePath(cr, w * 0.5 + std::cos(a) * w * 0.17, h * 0.5 + std::sin(a) * h * 0.17, w * 0.13);
      cairo_fill(cr);
    }
    CirclePath(cr, w * 0.5, h * 0.5, w * 0.1);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
}

// A shimmer of small four-point sparkles over a metallic gradient.
void DrawGlitter(cairo_t* cr, int w, int h, const Tile& t) {
  const Color base = Hex(t.base), light = Hex(t.accent);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  AddStop(g, 0, Lighter(base, 0.15f));
  AddStop(g, 0.5, base);
  AddStop(g, 1, Darker(base, 0.12f));
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Seeding from the base colour gives a tile the same sparkle on each run. The numbers are drawn
  // in sequence, so one more or one fewer draw in the loops moves everything after it.
  std::mt19937 rng(static_cast<unsigned>(t.base));
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 260; ++i) {
    double x = u(rng) * w, y = u(rng) * h, r = 2 + u(rng) * 5;
    CirclePath(cr, x, y, r);
    SetColor(cr, WithAlpha(u(rng) < 0.5 ? light : Darker(base, 0.25f), 0.85f));
    cairo_fill(cr);
  }
  for (int i = 0; i < 30; ++i) {
    double x = u(rng) * w, y = u(rng) * h, r = 10 + u(rng) * 14;
    StarPath(cr, x, y, r, r * 0.22, 4);
    SetColor(cr, Color::White());
    cairo_fill(cr);
  }
}

// White, opaque in the middle and soft at the rim: every stroke's stamp.
void DrawBrushTip(cairo_t* cr, int w, int h) {
  // On a 256 px tip the gradient's radius is 128 px: solid white out to 89.6 px, then fading to
  // nothing at the rim. Past the rim cairo repeats the last stop, so the corners stay transparent.
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, w / 2.0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void RegisterPalettes(content::bake::AssetRegistry& r) {
  using namespace games::painting;
  const auto& colors = PaletteColors();
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    Color c = Hex(colors[i]);
    // The address comes from the position in the list, so reordering the colours changes which
    // address holds which. The colour is captured by value, because the loop variable is gone once
    // the loop moves on.
    r.RegisterPicture(ColorAddress(i), {"Sprites", kColorsFolder}, {140, 140},
                      [c](cairo_t* cr, int w, int h) { DrawColorDrop(cr, w, h, c); });
  }
  for (const Tile& t : PatternTiles())
    r.RegisterPicture(PatternAddress(t), {"Sprites", kPatternsFolder}, {256, 256},
                      [t](cairo_t* cr, int w, int h) { DrawPattern(cr, w, h, t); });
  for (const Tile& t : GlitterTiles())
    r.RegisterPicture(GlitterAddress(t), {"Sprites", kGlittersFolder}, {256, 256},
                      [t](cairo_t* cr, int w, int h) { DrawGlitter(cr, w, h, t); });
  // About two units across at 125 pixels a unit: the render camera's full height.
  r.RegisterPicture("PaintBrushTip.png", {"Sprites"}, {256, 256}, DrawBrushTip);
}

}  // namespace content::art::painting
