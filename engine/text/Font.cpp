/*
 * Turns codepoints into metrics and white coverage bitmaps through SDL2_ttf, using one open face
 * for every pixel size. Opening falls back from the requested path to the default face and finally
 * to an object with a null handle. Calls that depend on size go through UseSize first, which
 * leaves the face at that size, so the face's state is whatever the last such call needed.
 * RenderGlyph reads the metrics, lets SDL2_ttf draw, then crops the surface to the ink box.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/GlyphKey.h"
#include "engine/text/TtfLibrary.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

// Sizes outside this range are pulled to its ends: 0 opens at 1 and 5000 at 1024, and the metrics
// returned are those of the clamped size.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 1024;

int ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

// Ink box relative to the pen and the baseline, y up; minY is negative for a glyph that hangs
// below the baseline.
struct GlyphBox {
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

// Copies the glyph's ink box out of the surface SDL2_ttf rendered. SDL2_ttf puts the pen at
// x = max(0, -minX) and the baseline at row max(ascent, maxY), so the box is found from the
// metrics rather than by scanning alpha, which would lose faint anti-aliased edges.
GlyphBitmap CropGlyph(SDL_Surface* surface, const GlyphBox& box, int ascent) {
  GlyphBitmap out;
  out.advance = box.advance;
  out.bearingX = box.minX;
  out.bearingY = box.maxY;
  // A negative minX moved the pen right by as much, so the ink starts at column 0: -2 gives 2 - 2.
  // A minX of 3 gives column 3.
  int left = std::max(0, -box.minX) + box.minX;
  // Surface rows count downwards: ascent 20 with maxY 14 puts the ink at row 6, and a glyph rising
  // above the ascent starts at row 0.
  int top = std::max(ascent, box.maxY) - box.maxY;
  // Cut to what the surface holds, so the copy below cannot read past its right or bottom edge.
  int width = std::min(box.maxX - box.minX, surface->w - left);
  int height = std::min(box.maxY - box.minY, surface->h - top);
  if (width <= 0 || height <= 0 || left < 0 || top < 0) return out;
  out.width = width;
  out.height = height;
  // Every byte starts at 255, which makes the colour white; the loop then only has to write alpha.
  out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
  SDL_LockSurface(surface);
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and may include padding, so the row is found in bytes before the cast
    // to 32-bit pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + (top + y) * surface->pitch);
    std::size_t destRow = static_cast<std::size_t>(height - 1 - y) * width;  // bottom row first
    // ARGB8888 keeps alpha in the top byte of the 32-bit value, so the shift works in either byte
    // order.
    for (int x = 0; x < width; ++x)
      out.rgba[(destRow + x) * 4 + 3] = static_cast<std::uint8_t>(row[left + x] >> 24);
  }
  SDL_UnlockSurface(surface);
  return out;
}

}  // namespace

// Takes ownership of the handle. currentSize_ starts at pixelSize because the face was opened at
// that size, so the first call at it needs no resize.
Font::Font(TTF_Font* font, std::string path, int pixelSize, bool fallback)
    : font_(font),
      path_(std::move(path)),
      defaultSize_(pixelSize),
      currentSize_(pixelSize),
      fallback_(fallback),
      id_(NewFaceId()) {}

Font::~Font() {
  if (font_) TTF_CloseFont(font_);
}

// Fails silently with null so that the caller can choose a fallback and word the log; the size
// must already be clamped.
std::shared_ptr<Font> Font::OpenFile(const std::string& path, int pixelSize, bool fallback) {
  if (path.empty() || !EnsureTtfStarted()) return nullptr;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) return nullptr;
  TTF_SetFontKerning(font, 1);
  return std::shared_ptr<Font>(new Font(font, path, pixelSize, fallback));
}

std::shared_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
  pixelSize = ClampSize(pixelSize);
  if (auto font = OpenFile(path, pixelSize, false)) return font;
  // Taken before the fallback is tried, since another SDL2_ttf call could replace the error text.
  std::string reason = EnsureTtfStarted() ? std::string(TTF_GetError()) : "SDL_ttf not started";
  std::string fallbackPath = FontLocator::Shared().DefaultFont(FontStyle::Regular);
  // The default face is not tried twice when it is the very file that just failed.
  if (auto font = fallbackPath == path ? nullptr : OpenFile(fallbackPath, pixelSize, true)) {
    Log::Warning("Text: font \"" + path + "\" could not be opened (" + reason + "); using \"" + fallbackPath +
                 "\"");
    return font;
  }
  Log::Error("Text: font \"" + path + "\" could not be opened (" + reason +
             ") and no fallback font was found; text will not be drawn");
  return std::shared_ptr<Font>(new Font(nullptr, path, pixelSize, true));
}

std::shared_ptr<Font> Font::OpenDefault(FontStyle style, int pixelSize) {
  std::string path = FontLocator::Shared().DefaultFont(style);
  if (path.empty()) {
    Log::Error(
        "Text: no default font found (install fonts-dejavu-core or bundle DejaVuSans.ttf); "
        "text will not be drawn");
    return std::shared_ptr<Font>(new Font(nullptr, path, ClampSize(pixelSize), true));
  }
  return Open(path, pixelSize);
}

// False means an empty font or a refused size; the metric calls then answer 0 and RenderGlyph
// returns a blank.
bool Font::UseSize(int pixelSize) {
  if (!font_) return false;
  pixelSize = ClampSize(pixelSize);
  // Resizing discards SDL2_ttf's cached glyphs, so a repeated size returns early.
  if (pixelSize == currentSize_) return true;
  if (TTF_SetFontSize(font_, pixelSize) != 0) {
    Log::Warning("Text: font \"" + path_ + "\" cannot be sized to " + std::to_string(pixelSize) + ": " +
                 TTF_GetError());
    return false;
  }
  // Recorded only after success, so a refused size is tried again the next time it is asked for.
  currentSize_ = pixelSize;
  return true;
}

int Font::Ascent(int pixelSize) { return UseSize(pixelSize) ? TTF_FontAscent(font_) : 0; }
int Font::Descent(int pixelSize) { return UseSize(pixelSize) ? TTF_FontDescent(font_) : 0; }
// Not TTF_FontHeight: that rounds the sum rather than its parts and can be a pixel taller than
// the space between the ascent and descent lines, which is where lines and emoji are placed.
int Font::Height(int pixelSize) { return Ascent(pixelSize) - Descent(pixelSize); }
int Font::LineSkip(int pixelSize) { return UseSize(pixelSize) ? TTF_FontLineSkip(font_) : 0; }

bool Font::HasGlyph(char32_t codepoint) { return font_ && TTF_GlyphIsProvided32(font_, codepoint) != 0; }

int Font::Advance(char32_t codepoint, int pixelSize) {
  int advance = 0;
  if (!UseSize(pixelSize)) return 0;
  if (TTF_GlyphMetrics32(font_, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return 0;
  return advance;
}

int Font::Kerning(char32_t previous, char32_t next, int pixelSize) {
  if (!UseSize(pixelSize)) return 0;
  return TTF_GetFontKerningSizeGlyphs32(font_, previous, next);
}

GlyphBitmap Font::RenderGlyph(char32_t codepoint, int pixelSize) {
  GlyphBitmap empty;
  if (!UseSize(pixelSize)) return empty;
  GlyphBox box;
  if (TTF_GlyphMetrics32(font_, codepoint, &box.minX, &box.maxX, &box.minY, &box.maxY, &box.advance) != 0)
    return empty;
  // From here on the early returns carry the real advance, so a space or a glyph that failed to
  // draw still moves the pen.
  empty.advance = box.advance;
  if (box.maxX <= box.minX || box.maxY <= box.minY) return empty;  // a blank: nothing to draw
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
  // CropGlyph reads 32-bit pixels with alpha on top, so any other format is converted first. The
  // old surface is freed either way, and a failed conversion leaves null for the check below.
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    surface = converted;
  }
  if (!surface) {
    Log::Warning("Text: glyph " + CodepointLabel(codepoint) + " of \"" + path_ +
                 "\" could not be drawn: " + TTF_GetError());
    return empty;
  }
  GlyphBitmap glyph = CropGlyph(surface, box, TTF_FontAscent(font_));
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace engine::text
