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
  const float ppu = kPartPixels / kPictureWorldSize;
  const bake::SpriteSettings part{.pixelsPerUnit = ppu};
  for (const PaintPicture& p : PaintPictures()) {
    const PaintPicture* pic = &p;
    for (int i = 0; i < static_cast<int>(p.parts.size()); ++i)
      r.RegisterPicture(PartAddress(p, i), {"Sprites"}, {kPartPixels, kPartPixels},
                        [pic, i](cairo_t* cr, int w, int) { draw::DrawPart(cr, w, *pic, i); }, part);
    // White lines: the painting tints them dark, the colouring book keeps them white.
    r.RegisterPicture(OutlineAddress(p), {"Sprites"}, {kPartPixels, kPartPixels},
                      [pic](cairo_t* cr, int w, int) { draw::DrawOutline(cr, w, *pic, engine::Color::White()); }, part);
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
