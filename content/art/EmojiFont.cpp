/*
 * Opens a colour emoji font on first need and paints its glyphs through cairo. Draw asks
 * GlyphSurface for a fresh copy of the bitmap, scales it into place and destroys it, or paints a
 * disc when there is none. The FreeType handles and the set of reported codepoints are shared
 * between threads, so they are touched under the mutex, while the cairo work in Draw runs outside
 * it.
 */
#include "content/art/EmojiFont.h"

#include <ft2build.h>

#include <cstring>
#include FT_FREETYPE_H

#include "content/art/Palette.h"
#include "engine/core/Log.h"

namespace content::art {
namespace {

// Pads to at least four digits: 0x41 gives U+0041, 0x1F34E gives U+1F34E.
std::string Hex32(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

EmojiFont& EmojiFont::Shared() {
  // A function-local static is initialised once even when several threads arrive together.
  static EmojiFont font(kDefaultPath);
  return font;
}

EmojiFont::EmojiFont(std::string path) : _path(std::move(path)) {}

EmojiFont::~EmojiFont() {
  // The face goes first, because closing the library also frees the faces it still holds.
  if (_face) FT_Done_Face(static_cast<FT_Face>(_face));
  if (_library) FT_Done_FreeType(static_cast<FT_Library>(_library));
}

// The caller must hold _mutex. _tried is set before the work, so a failed opening is logged once
// and later calls just return false.
bool EmojiFont::OpenLocked() {
  if (_tried) return _face != nullptr;
  _tried = true;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    engine::Log::Error("Emoji font: FreeType did not start");
    return false;
  }
  // Stored before the face is opened, so the destructor releases the library even if the font file
  // fails.
  _library = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, _path.c_str(), 0, &face) != 0) {
    engine::Log::Error("Emoji font missing or unreadable: " + _path + "; emoji pictures become plain discs");
    return false;
  }
  // Bitmap-only colour fonts cannot be scaled by FreeType; pick the strike they have.
  if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) != 0) {
    engine::Log::Error("Emoji font has no usable bitmap size: " + _path);
    FT_Done_Face(face);
    return false;
  }
  _face = face;
  return true;
}

bool EmojiFont::IsOpen() {
  std::lock_guard lock(_mutex);
  return OpenLocked();
}

bool EmojiFont::Has(char32_t codepoint) {
  std::lock_guard lock(_mutex);
  // FreeType returns index 0 for a character the font lacks.
  return OpenLocked() && FT_Get_Char_Index(static_cast<FT_Face>(_face), codepoint) != 0;
}

cairo_surface_t* EmojiFont::GlyphSurface(char32_t codepoint) {
  // Held until the pixels are copied, because the next glyph load on this face overwrites the same
  // bitmap slot.
  std::lock_guard lock(_mutex);
  if (!OpenLocked()) return nullptr;
  auto face = static_cast<FT_Face>(_face);
  FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return nullptr;
  const FT_Bitmap& bm = face->glyph->bitmap;
  // The copy below assumes four bytes per pixel, so other bitmap formats and empty glyphs count as
  // missing.
  if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return nullptr;
  int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  // FreeType's BGRA is premultiplied, byte for byte cairo's little-endian ARGB32.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_surface_flush(s);
  unsigned char* dst = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // Copied row by row, since FreeType's pitch and cairo's stride may differ.
  for (int y = 0; y < h; ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * stride,
                bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch, static_cast<std::size_t>(w) * 4);
  cairo_surface_mark_dirty(s);
  return s;
}

bool EmojiFont::Draw(cairo_t* cr, char32_t codepoint, double cx, double cy, double size) {
  cairo_surface_t* glyph = GlyphSurface(codepoint);
  if (!glyph) {
    {
      // GlyphSurface has already released this non-recursive mutex, so it can be taken again here.
      std::lock_guard lock(_mutex);
      if (_reported.insert(codepoint).second)
        engine::Log::Warning("Emoji font has no picture for " + Hex32(codepoint) +
                             "; a plain disc stands in");
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, size * 0.4, 0, 6.283185307179586);
    SetColor(cr, Hex(0xFFD54F));
    cairo_fill(cr);
    return false;
  }
  int w = cairo_image_surface_get_width(glyph), h = cairo_image_surface_get_height(glyph);
  // Glyphs are a little wider than tall (136 x 128); the em box is the height.
  double scale = size / h;
  cairo_save(cr);
  // With a 136 x 128 glyph and size 256 the scale is 2, so the 272 x 256 picture starts at (cx -
  // 136, cy - 128).
  cairo_translate(cr, cx - w * scale / 2, cy - h * scale / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, glyph, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(glyph);
  return true;
}

}  // namespace content::art
