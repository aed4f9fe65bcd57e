#pragma once
// A TrueType/OpenType face opened through SDL2_ttf. One Font serves every pixel size: it
// switches the face's size on demand, so best fit can try sizes without opening files.
// Main thread only, like the rest of SDL2_ttf.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/FontLocator.h"
#include "engine/text/GlyphBitmap.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::text {

class Font {
 public:
  // Opens the file at a pixel size (pixels per em). A file that cannot be opened is logged
  // and the default face stands in; when no face at all can be opened the font is empty:
  // it measures nothing and draws nothing, but every call stays safe.
  static std::shared_ptr<Font> Open(const std::string& path, int pixelSize);
  static std::shared_ptr<Font> OpenDefault(FontStyle style, int pixelSize);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool IsLoaded() const { return font_ != nullptr; }
  // True when the file asked for was not the one opened.
  bool IsFallback() const { return fallback_; }
  const std::string& Path() const { return path_; }  // the file actually opened
  std::uint32_t Id() const { return id_; }
  int DefaultSize() const { return defaultSize_; }

  // Metrics in pixels at a pixel size; y up, so Descent() is negative.
  int Ascent(int pixelSize);
  int Descent(int pixelSize);
  int Height(int pixelSize);    // ascent - descent
  int LineSkip(int pixelSize);  // baseline to baseline

  bool HasGlyph(char32_t codepoint);
  int Advance(char32_t codepoint, int pixelSize);
  // Pen adjustment between two neighbours (negative pulls them together); 0 without kerning data.
  int Kerning(char32_t previous, char32_t next, int pixelSize);
  // White pixels with the coverage in alpha, cropped to the glyph's ink.
  GlyphBitmap RenderGlyph(char32_t codepoint, int pixelSize);

 private:
  Font(TTF_Font* font, std::string path, int pixelSize, bool fallback);
  static std::shared_ptr<Font> OpenFile(const std::string& path, int pixelSize, bool fallback);
  bool UseSize(int pixelSize);

  TTF_Font* font_ = nullptr;
  std::string path_;
  int defaultSize_ = 0;
  int currentSize_ = 0;
  bool fallback_ = false;
  std::uint32_t id_ = 0;
};

}  // namespace engine::text
