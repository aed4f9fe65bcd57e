#pragma once
// The rounded bold face used for words in baked art (the studio name in the splash film).
// It is loaded from a fixed file so the same build draws the same pixels whatever the
// machine's font configuration says; without the file cairo's own sans face stands in.
#include <cairo.h>

#include <mutex>
#include <string>

namespace content::art {

class TextFont {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static TextFont& Bold();

  // Replaces the current path with `text` at `pixelSize`, centred on (cx, cy) by its ink
  // box, ready to fill or stroke.
  void CenteredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double pixelSize);

 private:
  explicit TextFont(std::string path);
  void Select(cairo_t* cr, double pixelSize);

  std::string _path;
  std::mutex _mutex;
  cairo_font_face_t* _face = nullptr;  // kept for the whole run, like the FreeType face under it
  bool _tried = false;
};

}  // namespace content::art
