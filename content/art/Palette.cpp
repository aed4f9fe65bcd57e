/*
 * Derives colours by float arithmetic on 0..1 channels and passes them to cairo with unmultiplied
 * alpha, as a source or a gradient stop.
 */
#include "content/art/Palette.h"

namespace content::art {

engine::Color Hex(std::uint32_t rgb, float alpha) {
  // 0xFF9CE6 gives 255, 156 and 230 over 255; bits above the low 24 are ignored.
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

engine::Color Lighter(engine::Color c, float amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

engine::Color Darker(engine::Color c, float amount) {
  return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

engine::Color WithAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void SetColor(cairo_t* cr, engine::Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void AddStop(cairo_pattern_t* pattern, double offset, engine::Color c) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

}  // namespace content::art
