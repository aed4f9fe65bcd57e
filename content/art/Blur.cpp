#include "content/art/Blur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::art {
namespace {

int BoxRadius(double radius) { return std::max(1, static_cast<int>(std::lround(radius / 1.7))); }

// One box pass along a line of `count` samples `step` apart, zero outside.
void BoxLine(unsigned char* data, int count, int step, int r, std::vector<int>& line) {
  line.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) line[i] = data[static_cast<std::ptrdiff_t>(i) * step];
  int window = 2 * r + 1;
  int sum = 0;
  for (int i = 0; i <= r && i < count; ++i) sum += line[i];
  for (int i = 0; i < count; ++i) {
    data[static_cast<std::ptrdiff_t>(i) * step] = static_cast<unsigned char>((sum + window / 2) / window);
    int add = i + r + 1, drop = i - r;
    if (add < count) sum += line[add];
    if (drop >= 0) sum -= line[drop];
  }
}

// Box-blurs the rectangle [x0, x1) x [y0, y1) of an A8 surface; `radius` in pixels.
void BlurRegion(cairo_surface_t* a8, int x0, int y0, int x1, int y1, double radius) {
  if (radius < 1 || x1 <= x0 || y1 <= y0) return;
  cairo_surface_flush(a8);
  unsigned char* data = cairo_image_surface_get_data(a8);
  int stride = cairo_image_surface_get_stride(a8);
  // Three box passes of width ~ radius / sqrt(3) spread like a gaussian of sigma ~ radius / 2.
  int r = BoxRadius(radius);
  std::vector<int> line;
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = y0; y < y1; ++y)
      BoxLine(data + static_cast<std::ptrdiff_t>(y) * stride + x0, x1 - x0, 1, r, line);
    for (int x = x0; x < x1; ++x)
      BoxLine(data + static_cast<std::ptrdiff_t>(y0) * stride + x, y1 - y0, stride, r, line);
  }
  cairo_surface_mark_dirty(a8);
}

// Only the part of the mask the shape touched, grown by how far the blur spreads, needs
// blurring; a button's shadow on a full film frame is a small patch.
void BlurAroundInk(cairo_surface_t* a8, double radius) {
  cairo_surface_flush(a8);
  const unsigned char* data = cairo_image_surface_get_data(a8);
  int w = cairo_image_surface_get_width(a8), h = cairo_image_surface_get_height(a8);
  int stride = cairo_image_surface_get_stride(a8);
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < w; ++x) {
      if (!row[x]) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return;
  int pad = 3 * BoxRadius(radius) + 1;
  BlurRegion(a8, std::max(0, x0 - pad), std::max(0, y0 - pad), std::min(w, x1 + 1 + pad),
             std::min(h, y1 + 1 + pad), radius);
}

void PaintShape(cairo_t* cr, const PathFn& shape, double dx, double dy, double spread, double blur,
                engine::Color color) {
  cairo_surface_t* target = cairo_get_target(cr);
  int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  if (w <= 0 || h <= 0) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_translate(m, dx, dy);
  cairo_transform(m, &matrix);
  shape(m);
  cairo_set_source_rgba(m, 0, 0, 0, 1);
  if (spread > 0) {
    cairo_set_line_width(m, spread * 2);
    cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(m);
  }
  cairo_fill(m);
  cairo_destroy(m);
  BlurAroundInk(mask, blur);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  SetColor(cr, color);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

}  // namespace

void BlurAlpha(cairo_surface_t* a8, double radius) {
  BlurRegion(a8, 0, 0, cairo_image_surface_get_width(a8), cairo_image_surface_get_height(a8), radius);
}

void DropShadow(cairo_t* cr, const PathFn& shape, double dx, double dy, double blur, engine::Color color) {
  PaintShape(cr, shape, dx, dy, 0, blur, color);
}

void OuterGlow(cairo_t* cr, const PathFn& shape, double spread, double blur, engine::Color color) {
  PaintShape(cr, shape, 0, 0, spread, blur, color);
}

}  // namespace content::art
