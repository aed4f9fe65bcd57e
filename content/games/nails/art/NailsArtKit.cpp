/*
 * Turns nail space into canvas pixels, traces nail outlines there, and adds pictures and sounds to
 * a registry under "Resources/". Both resource functions let a scratch registry build the entry,
 * then replace its path before handing it to the real one.
 */
#include "content/games/nails/art/NailsArtKit.h"

#include "content/art/EmojiFont.h"
#include "content/games/nails/NailsLayout.h"

namespace content::art::nails {

using namespace content::games::nails;

double NailCanvas::X(double x) const { return (x + kNailHalfWidth) / (2 * kNailHalfWidth) * w; }
// Canvas y grows downwards, so kNailTop maps to 0 and kNailBottom to h.
double NailCanvas::Y(double y) const { return (kNailTop - y) / (kNailTop - kNailBottom) * h; }

void NailOutlinePath(cairo_t* cr, const NailCanvas& c, int shape) {
  cairo_new_path(cr);
  bool first = true;
  for (Point p : NailOutline(shape)) {
    if (first)
      cairo_move_to(cr, c.X(p.x), c.Y(p.y));
    else
      cairo_line_to(cr, c.X(p.x), c.Y(p.y));
    first = false;
  }
  // The closed path stays current for the caller to fill or stroke.
  cairo_close_path(cr);
}

content::bake::DrawPicture EmojiPicture(char32_t codepoint, double scale) {
  // Captures by value, since the lambda outlives this call.
  return [codepoint, scale](cairo_t* cr, int w, int h) {
    EmojiFont::Shared().Draw(cr, codepoint, w / 2.0, h / 2.0, h * scale);
  };
}

void RegisterResourcePicture(content::bake::AssetRegistry& r, const std::string& path,
                             content::bake::PictureSize size, content::bake::DrawPicture draw,
                             content::bake::SpriteSettings sprite) {
  content::bake::AssetRegistry scratch;
  scratch.RegisterPicture(path + ".png", {"Resources"}, size, std::move(draw), sprite);
  content::bake::BakeEntry entry = scratch.Entries().front();
  // A path of "a/b" becomes "Resources/a/b.png", whatever path the scratch registry gave it.
  entry.path = "Resources/" + path + ".png";
  r.Add(std::move(entry));
}

void RegisterResourceSound(content::bake::AssetRegistry& r, const std::string& path,
                           content::bake::SynthSound synth) {
  content::bake::AssetRegistry scratch;
  scratch.RegisterSound(path + ".wav", {"Audios", "Resources"}, std::move(synth));
  content::bake::BakeEntry entry = scratch.Entries().front();
  entry.path = "Resources/" + path + ".wav";
  r.Add(std::move(entry));
}

}  // namespace content::art::nails
