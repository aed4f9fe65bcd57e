#pragma once
// Drawing helpers the salon's pictures share: nail space on a canvas, nail outlines,
// emoji and resource pictures.
#include <cairo.h>

#include <string>

#include "content/bake/AssetRegistry.h"
#include "engine/core/Math.h"

namespace content::art::nails {

// Maps nail space (see NailsLayout.h) onto a w x h canvas.
struct NailCanvas {
  double w, h;
  double X(double x) const;
  double Y(double y) const;
  double Unit() const { return w / 1.1; }  // canvas pixels per nail unit
};

void NailOutlinePath(cairo_t* cr, const NailCanvas& c, int shape);

content::bake::DrawPicture EmojiPicture(char32_t codepoint, double scale = 0.9);
// A picture shipped under "Resources/" (loaded by path at run time).
void RegisterResourcePicture(content::bake::AssetRegistry& r, const std::string& path,
                             content::bake::PictureSize size, content::bake::DrawPicture draw,
                             content::bake::SpriteSettings sprite = {});
void RegisterResourceSound(content::bake::AssetRegistry& r, const std::string& path,
                           content::bake::SynthSound synth);

void RegisterNailPictures(content::bake::AssetRegistry& r);
void RegisterSalonPictures(content::bake::AssetRegistry& r);
void RegisterToolPictures(content::bake::AssetRegistry& r);

}  // namespace content::art::nails
