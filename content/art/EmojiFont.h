#pragma once
// Pictures taken from the colour emoji font (animals, fruit, vehicles, balloons, rockets).
// Noto Color Emoji keeps each glyph as one premultiplied BGRA bitmap at a single 109 px
// strike; FreeType hands it over and cairo scales it to the size asked for. One face is
// shared by every bake thread, so glyph loads take turns behind a lock.
#include <cairo.h>

#include <mutex>
#include <set>
#include <string>

namespace content::art {

class EmojiFont {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  // The process-wide font at kDefaultPath, opened on first use.
  static EmojiFont& Shared();

  explicit EmojiFont(std::string path);
  EmojiFont(const EmojiFont&) = delete;
  EmojiFont& operator=(const EmojiFont&) = delete;
  ~EmojiFont();

  bool IsOpen();
  bool Has(char32_t codepoint);
  // Paints the emoji so its square em box is `size` pixels wide, centred on (cx, cy).
  // Without the font or the glyph it logs once per codepoint, paints a soft placeholder
  // disc instead and returns false.
  bool Draw(cairo_t* cr, char32_t codepoint, double cx, double cy, double size);

 private:
  // A copy of the glyph's bitmap as a cairo surface (null when missing); caller destroys.
  cairo_surface_t* GlyphSurface(char32_t codepoint);
  bool OpenLocked();

  std::string _path;
  std::mutex _mutex;
  void* _library = nullptr;  // FT_Library, kept opaque so FreeType stays out of this header
  void* _face = nullptr;     // FT_Face
  bool _tried = false;
  std::set<char32_t> _reported;
};

}  // namespace content::art
