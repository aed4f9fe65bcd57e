/*
 * Draws the family's interface pictures with cairo and registers each under its address.
 * RegisterInterface pairs every address with a pixel size and a painter, either a drawing function
 * itself or a lambda that adds the colours, emoji or direction. The painters work from the width
 * and height they are given and keep no state between calls. Tool and category buttons share one
 * key drawing, and the backdrops and cards share theirs, so a change to one of these shows in
 * several sprites.
 */
#include "content/games/painting/art/PaintingInterface.h"

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/painting/PaintingArtList.h"
#include "content/games/painting/PaintingPictureList.h"

namespace content::art::painting {

namespace {

using engine::Color;

// A glossy round key with an emoji on it.
void DrawToolKey(cairo_t* cr, int w, int h, char32_t emoji, Color base) {
  ToyCircle(cr, w / 2.0, h / 2.0 - 3, w * 0.44, base);
  EmojiFont::Shared().Draw(cr, emoji, w / 2.0, h / 2.0 - 4, w * 0.52);
}

// A soft backdrop with a few pale glows, drawn small and stretched.
void DrawBackdrop(cairo_t* cr, int w, int h, Color top, Color middle, Color bottom, Color glow) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical3(cr, 0, h, top, middle, bottom);
  // Drops whatever path the fill may have left, so the glows start from an empty one. Each spot is
  // x, y and radius as fractions, with the radius taken from the width: at 270 by 480 the first
  // lies at (40.5, 57.6) with radius 67.5.
  cairo_new_path(cr);
  const double spots[][3] = {{0.15, 0.12, 0.25}, {0.85, 0.3, 0.3}, {0.25, 0.6, 0.2}, {0.8, 0.8, 0.25}};
  for (const auto& s : spots) SoftGlow(cr, s[0] * w, s[1] * h, s[2] * w, glow);
}

// A white rounded card with a coloured rim: the picture list's frames and the easel.
void DrawCard(cairo_t* cr, int w, int h, Color rim) {
  // The margins leave space for what spills over the edge: 5 pixels of the 10 pixel rim on each
  // side, and 12 pixels at the bottom for the lowered shadow.
  const Box card{8, 6, w - 16.0, h - 18.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, card, 40); };
  DropShadow(cr, path, 0, 5, 7, Color{0, 0, 0, 0.22f});
  path(cr);
  SetColor(cr, Color::White());
  // Keeps the path, so that the rim is stroked along the same edge.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 10);
  SetColor(cr, rim);
  cairo_stroke(cr);
}

// The tool panel: a tall rounded board in soft lilac.
void DrawPanel(cairo_t* cr, int w, int h) {
  const Box board{6, 6, w - 12.0, h - 14.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, board, 50); };
  DropShadow(cr, path, 0, 4, 6, Color{0.2f, 0.1f, 0.3f, 0.3f});
  path(cr);
  FillLinear(cr, 0, 0, 0, h, Hex(0xF3E9FF), Hex(0xDCC8FF));
  // The path is laid again for the outline, so nothing depends on the fill having kept it.
  path(cr);
  Outline(cr, 5, Hex(0xFFFFFF, 0.8f));
}

// The magnifier: a thick ring with a handle, clear in the middle.
void DrawLens(cairo_t* cr, int w, int h) {
  // Three strokes and no fill, which leaves the middle transparent. At 220 pixels the orange ring
  // has radius 88 and is 15.4 wide, so its inner edge is at 80.3, exactly where the white
  // highlight runs. The shadow stays 2 pixels lower and is wider, so it shows around the ring.
  double cx = w / 2.0, cy = h / 2.0, r = w * 0.40;
  CirclePath(cr, cx, cy, r);
  cairo_set_line_width(cr, w * 0.09);
  SetColor(cr, Color{0, 0, 0, 0.18f});
  cairo_stroke(cr);
  CirclePath(cr, cx, cy - 2, r);
  cairo_set_line_width(cr, w * 0.07);
  SetColor(cr, Hex(0xFF9F1C));
  cairo_stroke(cr);
  CirclePath(cr, cx, cy - 2, r - w * 0.035);
  cairo_set_line_width(cr, w * 0.015);
  SetColor(cr, Hex(0xFFFFFF, 0.9f));
  cairo_stroke(cr);
}

void DrawArrow(cairo_t* cr, int w, int h, bool right) {
  ToyCircle(cr, w / 2.0, h / 2.0 - 3, w * 0.44, Hex(0xFFB020));
  cairo_save(cr);
  cairo_translate(cr, w / 2.0, h / 2.0 - 4);
  // Mirrors about the key's centre, since the translation came first; the triangle's 4 pixel shift
  // flips with it and points the same way as the arrow.
  if (!right) cairo_scale(cr, -1, 1);
  PlayTrianglePath(cr, 4, 0, w * 0.34, w * 0.05);
  SetColor(cr, Color::White());
  cairo_fill(cr);
  cairo_restore(cr);
}

// A colour toggle of the colouring book: a fat crayon dot; its "on" ring is separate.
void DrawTapDot(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0 + 3, w * 0.42);
  SetColor(cr, Color{0, 0, 0, 0.2f});
  cairo_fill(cr);
  CirclePath(cr, w / 2.0, h / 2.0, w * 0.42);
  SetColor(cr, Color::White());
  cairo_fill(cr);
  EllipsePath(cr, w * 0.38, h * 0.32, w * 0.12, h * 0.07);
  SetColor(cr, Color{1, 1, 1, 0.7f});
  cairo_fill(cr);
}

// At 150 pixels the ring covers radii 60 to 72. The dot's radius is 63, so centred on it at the
// same scale the ring overlaps its edge and leaves no gap.
void DrawRing(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0, w * 0.44);
  cairo_set_line_width(cr, w * 0.08);
  SetColor(cr, Color::White());
  cairo_stroke(cr);
}

}  // namespace

// The painters capture their emoji and colour by value, so they don't depend on the loop variables
// outliving them.
void RegisterInterface(content::bake::AssetRegistry& r) {
  using namespace games::painting;
  const bake::Labels sprites = {"Sprites"};
  for (const ToolIcon& t : ToolIcons()) {
    Color c = Hex(t.color);
    char32_t e = t.emoji;
    r.RegisterPicture(ToolAddress(t.name), sprites, {192, 192},
                      [e, c](cairo_t* cr, int w, int h) { DrawToolKey(cr, w, h, e, c); });
  }
  const auto& categories = PictureCategories();
  const std::uint32_t kCategoryColors[] = {0x5AC8FA, 0xFF9F1C, 0xA0522D, 0x34C759, 0xFFD60A,
                                           0xFF3B30, 0xFF8FB1, 0x7ED957, 0x2EC4B6};
  for (std::size_t i = 0; i < categories.size(); ++i) {
    // The emoji list is indexed by category, so it must have at least as many entries as
    // PictureCategories; the colours wrap round after nine.
    char32_t e = CategoryEmojis()[i];
    Color c = Hex(kCategoryColors[i % 9]);
    r.RegisterPicture(CategoryAddress(categories[i]), sprites, {200, 200},
                      [e, c](cairo_t* cr, int w, int h) { DrawToolKey(cr, w, h, e, c); });
  }
  r.RegisterPicture("PaintLevelsBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0xFFF3C4), Hex(0xFFD1E8), Hex(0xC9B8FF), Hex(0xFFFFFF, 0.45f));
  });
  r.RegisterPicture("PaintScreenBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0xD6F5FF), Hex(0xE9E0FF), Hex(0xFFE0EF), Hex(0xFFFFFF, 0.5f));
  });
  r.RegisterPicture("TapColoringBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0xFFF6D6), Hex(0xFFE3B8), Hex(0xFFC9C9), Hex(0xFFFFFF, 0.5f));
  });
  // The border must hold the whole rounded corner, or stretching would bend it: the corner ends 48
  // pixels from the sides (8 + 40) and 52 from the bottom (12 + 40), both within 60. A larger
  // radius in DrawCard needs a larger border here.
  const bake::SpriteSettings card{.border = bake::SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture("PaintCard.png", sprites, {200, 200}, [](cairo_t* c, int w, int h) { DrawCard(c, w, h, Hex(0xFFB3D9)); },
                    card);
  r.RegisterPicture("PaintEasel.png", sprites, {200, 200}, [](cairo_t* c, int w, int h) { DrawCard(c, w, h, Hex(0xC7A4FF)); },
                    card);
  // The panel's corners are rounder, ending 58 pixels from the bottom (8 + 50), hence the border
  // of 70.
  r.RegisterPicture("PaintPanel.png", sprites, {200, 300}, DrawPanel,
                    {.border = bake::SpriteBorder{70, 70, 70, 70}});
  r.RegisterPicture("PaintLens.png", sprites, {220, 220}, DrawLens);
  r.RegisterPicture("TapArrowLeft.png", sprites, {180, 180}, [](cairo_t* c, int w, int h) { DrawArrow(c, w, h, false); });
  r.RegisterPicture("TapArrowRight.png", sprites, {180, 180}, [](cairo_t* c, int w, int h) { DrawArrow(c, w, h, true); });
  r.RegisterPicture("TapColorDot.png", sprites, {150, 150}, DrawTapDot);
  r.RegisterPicture("TapColorRing.png", sprites, {150, 150}, DrawRing);
}

}  // namespace content::art::painting
