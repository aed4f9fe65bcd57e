#include "content/art/PanelBar.h"

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/Shapes.h"

namespace content::art {

using engine::Color;

PanelBarLook PanelBarIn(Color light, Color deep, float gloss) {
  return {light, deep, WithAlpha(Darker(deep, 0.5f), 0.45f), gloss};
}

void PanelBar(cairo_t* cr, int w, int h, const PanelBarLook& look) {
  const Box bar{6, 4, w - 12.0, h - 14.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, bar, 48); };
  DropShadow(cr, path, 0, 4, 6, look.shadow);
  path(cr);
  FillLinear(cr, 0, bar.y, 0, bar.y + bar.h, look.light, look.deep);
  if (look.gloss > 0) {
    // The clip takes the bar's path, so the rim strokes the inner edge and the sheen's
    // rectangle (left in the path) instead of the outer edge.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h * 0.45);
    FillLinear(cr, 0, bar.y, 0, bar.y + bar.h * 0.45, Color{1, 1, 1, look.gloss}, Color{1, 1, 1, 0.05f});
    cairo_restore(cr);
  }
  RoundedRectPath(cr, Box{bar.x + 3, bar.y + 3, bar.w - 6, bar.h - 6}, 45);
  Outline(cr, 4, Color{1, 1, 1, 0.6f});
  cairo_new_path(cr);
}

}  // namespace content::art
