#pragma once
// Fills for the baked art: gradients, soft glows and outlines. The fill helpers paint
// the current path and keep it, so an outline can follow.
#include <cairo.h>

#include <cstdint>
#include <span>

#include "content/art/Palette.h"

namespace content::art {

// Fills the current path with a straight gradient from (x0, y0) to (x1, y1).
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, engine::Color from,
                engine::Color to);
// Fills the current path with a gradient from `top` at y0 through `middle` to `bottom` at y1.
void FillVertical3(cairo_t* cr, double y0, double y1, engine::Color top, engine::Color middle,
                   engine::Color bottom);
// Fills the current path with a radial gradient, `inner` at (cx, cy) to `outer` at radius.
void FillRadial(cairo_t* cr, double cx, double cy, double radius, engine::Color inner, engine::Color outer);
// Strokes the current path (and keeps it) with round joins.
void Outline(cairo_t* cr, double width, engine::Color color);
// Paints a soft round glow whose alpha falls off like a gaussian: full colour at the
// centre, nearly nothing at `radius`. Leaves the current path empty.
void SoftGlow(cairo_t* cr, double cx, double cy, double radius, engine::Color color);

// A wallpaper: a three-stop vertical gradient with soft glows at fractions of the size
// (x, y of the picture; r of its width), each in its colour at `alpha`.
struct GlowSpot {
  double x, y, r;
  std::uint32_t color;
};
void GlowingSky(cairo_t* cr, int w, int h, engine::Color top, engine::Color middle, engine::Color bottom,
                std::span<const GlowSpot> spots, float alpha);

}  // namespace content::art
