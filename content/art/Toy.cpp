/*
 * Paints a shape in layers, from the shadow up through rim, body and highlights to a thin white
 * outline. ToyShape retraces the outline through a callback at inset 0 or at the rim width, and
 * ToyCircle and ToyRoundedRect only supply that callback and its bounds. Proportions follow the
 * box's shorter side, so a toy keeps its look at other sizes.
 */
#include "content/art/Toy.h"

#include <algorithm>

#include "content/art/Blur.h"
#include "content/art/Paint.h"

namespace content::art {

void ToyShape(cairo_t* cr, const InsetPathFn& shape, const Box& b, engine::Color base) {
  double size = std::min(b.w, b.h);
  DropShadow(
      cr, [&](cairo_t* c) { shape(c, 0); }, 0, size * 0.035, size * 0.05,
      WithAlpha(Darker(base, 0.55f), 0.45f));

  shape(cr, 0);
  SetColor(cr, Darker(base, 0.22f));
  cairo_fill(cr);

  // The body is drawn this much smaller, so the darker fill beneath stays visible as the rim: a
  // 200 x 100 box gets a rim of 3.5 pixels.
  double inset = size * 0.035;
  shape(cr, inset);
  FillVertical3(cr, b.y + inset, b.y + b.h - inset, Lighter(base, 0.38f), base, Darker(base, 0.08f));

  cairo_save(cr);
  // Clipping uses the inset path, so the body fill has to leave it in place. It also consumes that
  // path, which is why the outline traces the shape again.
  cairo_clip(cr);
  // Bounce light along the bottom edge, then the shine over the top half.
  SoftGlow(cr, b.CenterX(), b.y + b.h * 0.98, b.w * 0.55, WithAlpha(Lighter(base, 0.5f), 0.55f));
  EllipsePath(cr, b.CenterX(), b.y + b.h * 0.27, b.w * 0.40, b.h * 0.19);
  FillLinear(cr, 0, b.y + b.h * 0.08, 0, b.y + b.h * 0.46, engine::Color{1, 1, 1, 0.75f},
             engine::Color{1, 1, 1, 0.04f});
  // The path is not part of what cairo saves and restores, so the shine's ellipse is dropped by
  // hand.
  cairo_new_path(cr);
  cairo_restore(cr);

  shape(cr, inset);
  // The 1.5 pixel minimum applies until the shorter side passes 187.5; at 250 the line is 2 pixels
  // wide.
  Outline(cr, std::max(1.5, size * 0.008), engine::Color{1, 1, 1, 0.35f});
  cairo_new_path(cr);
}

// The inset is 7% of the radius, so the shrunken circle keeps a positive radius: 50 becomes 46.5.
void ToyCircle(cairo_t* cr, double cx, double cy, double radius, engine::Color base) {
  ToyShape(
      cr, [=](cairo_t* c, double inset) { CirclePath(c, cx, cy, radius - inset); },
      Box{cx - radius, cy - radius, radius * 2, radius * 2}, base);
}

void ToyRoundedRect(cairo_t* cr, const Box& box, double radius, engine::Color base) {
  ToyShape(
      cr,
      [=](cairo_t* c, double inset) {
        // Both sides lose the inset, hence twice off the width and height. Taking it off the
        // corner radius too keeps the corners concentric and the rim even.
        RoundedRectPath(c, Box{box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset},
                        radius - inset);
      },
      box, base);
}

}  // namespace content::art
