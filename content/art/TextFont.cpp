/*
 * Builds centred text outlines with cairo from a font file that is opened on first use and then
 * reused. CenteredTextPath takes the lock, has Select set up the context, then measures the text
 * and traces it. Select reads and writes the cached face without locking, so it must run under
 * that lock.
 */
#include "content/art/TextFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace content::art {

// The local static is built on the first call, and the language makes that safe when several
// threads arrive together.
TextFont& TextFont::Bold() {
  static TextFont font(kDefaultPath);
  return font;
}

TextFont::TextFont(std::string path) : _path(std::move(path)) {}

void TextFont::Select(cairo_t* cr, double pixelSize) {
  if (!_tried) {
    // Set before loading, so a missing font is tried and logged once, and later calls go straight
    // to the fallback.
    _tried = true;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, _path.c_str(), 0, &face) == 0)
      _face = cairo_ft_font_face_create_for_ft_face(face, 0);
    else
      engine::Log::Warning("Text font missing: " + _path + "; using cairo's sans face");
  }
  if (_face)
    cairo_set_font_face(cr, _face);
  else
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, pixelSize);
  // Outlines are taken unhinted, so the glyphs scale smoothly in the film.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Unrounded metrics keep the measured box in step with the unhinted outlines, which the centring
  // relies on.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void TextFont::CenteredTextPath(cairo_t* cr, const std::string& text, double cx, double cy,
                                double pixelSize) {
  std::lock_guard lock(_mutex);
  Select(cr, pixelSize);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_new_path(cr);
  // The bearings run from the pen position to the ink box. With cx 100, x_bearing 2 and width 40
  // the pen starts at 78, and the ink covers 80 to 120.
  cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, cy - ext.y_bearing - ext.height / 2);
  cairo_text_path(cr, text.c_str());
}

}  // namespace content::art
