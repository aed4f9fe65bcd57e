/*
 * Draws an emoji sequence into a square RGBA image from a colour font. HarfBuzz turns the code
 * points into glyph indices, so a joined sequence can become a single glyph, and FreeType supplies
 * the pixels of each glyph. Render selects the size first, because Compose reads the metrics of
 * the selected size, then composes, fits the result into the square and converts it to straight
 * alpha. If the font cannot be opened, an empty Faces stays in place, Has answers false and Render
 * returns images with nothing drawn in them.
 */
#include "engine/text/EmojiRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/FontLocator.h"
#include "engine/text/GlyphKey.h"
#include "engine/text/ImageResize.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// A glyph's colour pixels, premultiplied, bottom row first, placed relative to the pen.
struct PlacedBitmap {
  RgbaImage pixels;
  int left = 0, top = 0;  // strike pixels from the pen; top is above the baseline
};

// FreeType reuses the face's one slot for the next glyph, so the pixels have to be copied out
// before another load.
PlacedBitmap CopySlotBitmap(FT_GlyphSlot slot, int penX) {
  PlacedBitmap out;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.left = penX + slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels = RgbaImage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < out.pixels.height; ++y) {
    // Rows are `pitch` bytes apart, which can be more than their pixels take up.
    const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
    for (int x = 0; x < out.pixels.width; ++x) {
      // The slot's first row is the top one, while the image keeps its bottom row first, so y is
      // mirrored.
      std::uint8_t* p = &out.pixels.rgba[out.pixels.Offset(x, out.pixels.height - 1 - y)];
      if (bitmap.pixel_mode == FT_PIXEL_MODE_BGRA) {  // already premultiplied
        p[0] = row[x * 4 + 2], p[1] = row[x * 4 + 1], p[2] = row[x * 4], p[3] = row[x * 4 + 3];
      } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // Grey coverage copied into all four channels is white in premultiplied form.
        p[0] = p[1] = p[2] = p[3] = row[x];
      }
    }
  }
  return out;
}

// Source-over of premultiplied pixels; sequences that stay several glyphs may overlap.
void BlendOver(RgbaImage& canvas, const RgbaImage& src, int atX, int atY) {
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) {
      int cx = atX + x, cy = atY + y;
      if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) continue;
      const std::uint8_t* s = &src.rgba[src.Offset(x, y)];
      std::uint8_t* d = &canvas.rgba[canvas.Offset(cx, cy)];
      // `keep` is the share of the canvas that shows through, and + 127 rounds the division to
      // nearest: with source alpha 128, a canvas value of 200 contributes (200 * 127 + 127) / 255
      // = 100. Premultiplied colour never exceeds its alpha, so the sum stays within 255.
      unsigned keep = 255 - s[3];
      for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + (d[c] * keep + 127) / 255);
    }
}

// The picture scaled into the middle of a square, keeping its aspect.
RgbaImage FitInSquare(const RgbaImage& canvas, int size) {
  RgbaImage out(size, size);
  if (canvas.Empty()) return out;
  // The tighter side decides: a 136 x 128 canvas in a 64 square scales by 64 / 136, giving 64 x 60
  // placed at (0, 2).
  float scale = std::min(static_cast<float>(size) / canvas.width, static_cast<float>(size) / canvas.height);
  // The lower limit of 1 keeps a very long, thin picture from rounding away to nothing.
  int w = std::clamp(static_cast<int>(std::lround(canvas.width * scale)), 1, size);
  int h = std::clamp(static_cast<int>(std::lround(canvas.height * scale)), 1, size);
  BlendOver(out, ResizeImage(canvas, w, h), (size - w) / 2, (size - h) / 2);
  return out;
}

}  // namespace

// Owns the FreeType and HarfBuzz handles for one font file.
struct EmojiRenderer::Faces {
  std::string path;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* shapingFace = nullptr;
  hb_font_t* shapingFont = nullptr;

  // Open can stop halfway, so each handle is tested. The face goes before its library, since
  // FT_Done_FreeType destroys the faces still open in it.
  ~Faces() {
    if (shapingFont) hb_font_destroy(shapingFont);
    if (shapingFace) hb_face_destroy(shapingFace);
    if (blob) hb_blob_destroy(blob);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // Loads the file once for drawing and once for shaping. On failure some handles may already be
  // set; the destructor releases them.
  bool Open() {
    if (path.empty() || FT_Init_FreeType(&library) != 0) return false;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return false;
    blob = hb_blob_create_from_file(path.c_str());
    shapingFace = hb_face_create(blob, 0);
    shapingFont = hb_font_create(shapingFace);
    // HarfBuzz answers a failed load with an empty object, not null, so the glyph count shows
    // whether the font was really read.
    return hb_face_get_glyph_count(shapingFace) > 0;
  }

  std::vector<unsigned> Shape(std::u32string_view sequence) const {
    std::vector<unsigned> glyphs;
    if (!shapingFont || sequence.empty()) return glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(sequence.data()),
                        static_cast<int>(sequence.size()), 0, static_cast<int>(sequence.size()));
    // Fills in direction, script and language from the text; shaping needs the direction set.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shapingFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    // After shaping, `codepoint` holds a glyph index and no longer a Unicode value.
    for (unsigned i = 0; i < count; ++i) glyphs.push_back(infos[i].codepoint);
    hb_buffer_destroy(buffer);
    return glyphs;
  }

  // Bitmap fonts have fixed strikes: the smallest that is at least as big as wanted keeps
  // detail when shrinking; scalable colour fonts are simply drawn at the size.
  void SelectSize(int pixelSize) {
    if (FT_IS_SCALABLE(face) || face->num_fixed_sizes <= 0) {
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
      return;
    }
    int best = 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
      // Sizes are in 1/64 pixel, hence the shift.
      long ppem = face->available_sizes[i].y_ppem >> 6, bestPpem = face->available_sizes[best].y_ppem >> 6;
      bool bigEnough = ppem >= pixelSize, bestBigEnough = bestPpem >= pixelSize;
      // With strikes of 20, 64 and 128, a wanted 48 takes 64; a wanted 200 has none big enough and
      // takes the largest, 128.
      if ((bigEnough && (!bestBigEnough || ppem < bestPpem)) ||
          (!bigEnough && !bestBigEnough && ppem > bestPpem))
        best = i;
    }
    FT_Select_Size(face, best);
  }

  // The glyphs side by side at the strike's size, premultiplied, from descender to ascender.
  RgbaImage Compose(const std::vector<unsigned>& glyphs) {
    std::vector<PlacedBitmap> placed;
    int pen = 0;
    for (unsigned glyph : glyphs) {
      // A glyph that fails to load or render is left out and does not move the pen.
      if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) continue;
      // Outline glyphs have no pixels yet and must be rendered; strikes arrive as bitmaps.
      if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
          FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        continue;
      placed.push_back(CopySlotBitmap(face->glyph, pen));
      pen += static_cast<int>(face->glyph->advance.x >> 6);
    }
    // The canvas starts as the pen's run by the font's ascender and descender, then grows around
    // any bitmap that sticks out, so blending crops nothing.
    int minX = 0, maxX = pen;
    int top = static_cast<int>(face->size->metrics.ascender >> 6);
    int bottom = static_cast<int>(face->size->metrics.descender >> 6);
    for (const PlacedBitmap& b : placed) {
      minX = std::min(minX, b.left), maxX = std::max(maxX, b.left + b.pixels.width);
      top = std::max(top, b.top), bottom = std::min(bottom, b.top - b.pixels.height);
    }
    if (maxX <= minX || top <= bottom) return {};
    RgbaImage canvas(maxX - minX, top - bottom);
    // Positions relative to pen and baseline become canvas positions: with `bottom` at -20, a
    // bitmap 100 high whose top is 90 starts at row 10.
    for (const PlacedBitmap& b : placed)
      BlendOver(canvas, b.pixels, b.left - minX, b.top - b.pixels.height - bottom);
    return canvas;
  }
};

EmojiRenderer::EmojiRenderer(const std::string& fontPath)
    : faces_(std::make_unique<Faces>()), id_(NewFaceId()) {
  faces_->path = fontPath;
  if (!faces_->Open()) {
    Log::Warning("Emoji: colour emoji font \"" + fontPath +
                 "\" could not be opened; emoji will not be drawn");
    // Dropping the half-open Faces releases its handles and leaves `face` null, which is what
    // IsLoaded tests; the path is kept for Path.
    faces_ = std::make_unique<Faces>();
    faces_->path = fontPath;
  }
}

EmojiRenderer::~EmojiRenderer() = default;

EmojiRenderer& EmojiRenderer::Shared() {
  static EmojiRenderer renderer(FontLocator::Shared().EmojiFont());
  return renderer;
}

bool EmojiRenderer::IsLoaded() const { return faces_->face != nullptr; }
const std::string& EmojiRenderer::Path() const { return faces_->path; }

bool EmojiRenderer::Has(std::u32string_view sequence) {
  if (!IsLoaded()) return false;
  std::vector<unsigned> glyphs = faces_->Shape(sequence);
  // Glyph 0 stands for a missing character, so a single zero means the font cannot draw the full
  // sequence.
  return !glyphs.empty() && std::find(glyphs.begin(), glyphs.end(), 0u) == glyphs.end();
}

RgbaImage EmojiRenderer::Render(std::u32string_view sequence, int pixelSize) {
  if (pixelSize <= 0) return {};
  // The constructor has already logged the failed font, so no warning is repeated for each emoji.
  if (!IsLoaded()) return RgbaImage(pixelSize, pixelSize);
  std::vector<unsigned> glyphs = faces_->Shape(sequence);
  if (glyphs.empty() || std::find(glyphs.begin(), glyphs.end(), 0u) != glyphs.end()) {
    Log::Warning("Emoji: " + CodepointLabels(sequence) + " is not in the colour emoji font");
    return RgbaImage(pixelSize, pixelSize);
  }
  faces_->SelectSize(pixelSize);
  RgbaImage image = FitInSquare(faces_->Compose(glyphs), pixelSize);
  // This has to come last: blending and scaling work on premultiplied pixels, where the colour of
  // transparent ones cannot bleed into the edges.
  Unpremultiply(image);
  return image;
}

RgbaImage RenderEmoji(std::string_view utf8, int pixelSize) {
  return EmojiRenderer::Shared().Render(DecodeUtf8(utf8), pixelSize);
}

}  // namespace engine::text
