#include "content/art/Palette.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/painting/PaintingGames.h"
#include "content/games/painting/PaintingPictureList.h"
#include "content/games/painting/art/PaintingInterface.h"
#include "content/games/painting/art/PaintingPalettes.h"
#include "content/games/painting/art/PictureDrawing.h"
#include "content/games/painting/sound/PaintingMusic.h"

namespace content::games::painting {

namespace {

void RegisterPictures(bake::AssetRegistry& r) {
  namespace draw = content::art::painting;
  for (const PaintPicture& p : PaintPictures()) {
    const PaintPicture* pic = &p;
    // Each part is cut to its own box, so a small part is a small picture to draw (and a
    // small paint layer to keep).
    for (int i = 0; i < static_cast<int>(p.parts.size()); ++i) {
      PixelBox box = PartBox(p, i, kPartPixels);
      r.RegisterPicture(PartAddress(p, i), {"Sprites"}, {box.w, box.h}, [pic, i, box](cairo_t* cr, int, int) {
        cairo_translate(cr, -box.x, -box.y);
        draw::DrawPart(cr, kPartPixels, *pic, i);
      });
    }
    // White lines: the painting tints them dark, the colouring book keeps them white.
    r.RegisterPicture(OutlineAddress(p), {"Sprites"}, {kPartPixels, kPartPixels},
                      [pic](cairo_t* cr, int w, int) { draw::DrawOutline(cr, w, *pic, engine::Color::White()); });
    r.RegisterPicture(ThumbnailAddress(p), {"Sprites"}, {320, 320},
                      [pic](cairo_t* cr, int w, int) { draw::DrawThumbnail(cr, w, *pic); });
  }
}

}  // namespace

void RegisterAssets(bake::AssetRegistry& registry) {
  RegisterPictures(registry);
  content::art::painting::RegisterPalettes(registry);
  content::art::painting::RegisterInterface(registry);
  const bake::Labels audio = {"Audios"};
  registry.RegisterSound("Painting Music.wav", audio, sound::PaintingTune);
  registry.RegisterSound("TapColoring Music.wav", audio, sound::TapColoringTune);
  registry.RegisterSound("PaintSwish.wav", audio, sound::PageSwish);
  registry.RegisterSound("PaintSplash.wav", audio, sound::PaintSplash);
}

}  // namespace content::games::painting
