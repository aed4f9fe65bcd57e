// The salon's buttons and panels: round toy buttons with emoji, the selection rings of
// the tool lists, the polish swatches, the brush sizes, the panels and the sliders.
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/games/nails/art/NailsArtKit.h"

namespace content::art::nails {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;

void DrawEmojiButton(cairo_t* cr, int w, int h, Color base, char32_t emoji) {
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, base);
  EmojiFont::Shared().Draw(cr, emoji, cx, cy + 2, r * 1.05);
}

// A glossy drop of white polish: tinted by the list with the colour it stands for.
void DrawSwatch(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0 - 3, r = h * 0.4;
  DropShadow(
      cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 0, 4, 5, Color{0.2f, 0.05f, 0.15f, 0.4f});
  CirclePath(cr, cx, cy, r);
  // The gradient's centre is moved about 0.46 r up and left, which puts the farthest rim point
  // 1.46 r away. A radius of 1.5 r therefore still shades the whole disc.
  FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.5, Color::White(), Hex(0xBDBDBD));
  cairo_new_path(cr);
  EllipsePath(cr, cx - r * 0.3, cy - r * 0.42, r * 0.32, r * 0.18);
  SetColor(cr, Color{1, 1, 1, 0.9f});
  cairo_fill(cr);
}

// The thin ring round an item that is not chosen.
void DrawRing(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0 - 3, h * 0.45);
  Outline(cr, h * 0.035, Color{1, 1, 1, 0.95f});
  cairo_new_path(cr);
}

// The glowing golden ring round the chosen item.
void DrawGlowRing(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0 - 3, r = h * 0.45;
  // Strokes the same circle at 25% alpha, widest first: 14.4, 9.6 and 4.8 pixels on a 160 pixel
  // canvas. The overlaps build up, from 25% at the edge to about 44% where two layers meet, and
  // the solid 8 pixel ring then covers the middle.
  for (int k = 3; k >= 1; --k) {
    CirclePath(cr, cx, cy, r);
    Outline(cr, h * 0.03 * k, Hex(0xFFE066, 0.25f));
    cairo_new_path(cr);
  }
  CirclePath(cr, cx, cy, r);
  Outline(cr, h * 0.05, Hex(0xFFC21F));
  cairo_new_path(cr);
}

// The little sparkle that pops on the chosen item's shoulder.
void DrawSparkleBadge(cairo_t* cr, int w, int h) {
  // The badge sits off centre in a canvas as large as the rings'. At 160 pixels the glow is
  // centred on (128, 32) with radius 32, so it just reaches the top and right edges; a larger
  // radius would be cut off.
  const double cx = w * 0.8, cy = h * 0.2;
  SoftGlow(cr, cx, cy, w * 0.2, Color{1, 1, 0.8f, 0.9f});
  StarPath(cr, cx, cy, w * 0.14, w * 0.05, 4);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// The frame behind a chosen tab or list item: a rounded glowing pad.
void DrawFrame(cairo_t* cr, int w, int h) {
  // The margins leave room for the glow and the outer half of the rim: 8 pixels at the sides and
  // top, 12 at the bottom.
  const Box box{8, 8, w - 16.0, h - 20.0};
  OuterGlow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, box, w * 0.22); }, 4, 8, Hex(0xFFE066, 0.9f));
  RoundedRectPath(cr, box, w * 0.22);
  SetColor(cr, Hex(0xFFF7D6, 0.9f));
  // Keeps the path for the rim that follows; a plain fill would clear it.
  cairo_fill_preserve(cr);
  Outline(cr, 6, Hex(0xFFC21F));
  cairo_new_path(cr);
}

// A panel of the tool bar: white, rounded, with a pink rim; 9-sliced.
void DrawPanel(cairo_t* cr, int w, int h) {
  // The corner curves end 10 + 56 = 66 pixels in from the sides and 14 + 56 = 70 up from the
  // bottom, inside the 80 pixel slice border used at registration. Keep these sums below 80, or
  // stretching the panel distorts its corners.
  const Box box{10, 8, w - 20.0, h - 22.0};
  DropShadow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, box, 56); }, 0, 6, 8, Color{0.45f, 0.1f, 0.3f, 0.35f});
  RoundedRectPath(cr, box, 56);
  FillLinear(cr, 0, box.y, 0, box.y + box.h, Hex(0xFFFFFF, 0.96f), Hex(0xFFE8F3, 0.96f));
  Outline(cr, 7, Hex(0xFF8FC7));
  cairo_new_path(cr);
}

// A bottle of polish: the colour tab's icon.
void DrawPolishIcon(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  // The body spans 0.42 h to 0.88 h. The cap, drawn later, reaches down to 0.44 h and so covers
  // the body's top edge.
  RoundedRectPath(cr, {cx - w * 0.24, h * 0.42, w * 0.48, h * 0.46}, w * 0.12);
  FillLinear(cr, cx - w * 0.24, 0, cx + w * 0.24, 0, Hex(0xFF6FB5), Hex(0xC2185B));
  Outline(cr, 4, Hex(0x8E0F44));
  cairo_new_path(cr);
  RoundedRectPath(cr, {cx - w * 0.15, h * 0.48, w * 0.08, h * 0.3}, w * 0.04);
  SetColor(cr, Color{1, 1, 1, 0.6f});
  cairo_fill(cr);
  RoundedRectPath(cr, {cx - w * 0.1, h * 0.1, w * 0.2, h * 0.34}, w * 0.05);
  FillLinear(cr, cx - w * 0.1, 0, cx + w * 0.1, 0, Hex(0x6A5A80), Hex(0x2E2340));
  cairo_new_path(cr);
}

// A dot of paint showing a brush size (fraction of the button).
void DrawBrushButton(cairo_t* cr, int w, int h, double fraction) {
  // fraction is the dot's radius relative to the white disc's. At 160 pixels the disc's radius is
  // 70.4, so 0.34 gives a dot of about 24 pixels and 0.72 one of about 51.
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, Hex(0xFFFFFF));
  CirclePath(cr, cx, cy, r * fraction);
  FillRadial(cr, cx - r * fraction * 0.3, cy - r * fraction * 0.3, r * fraction * 1.3, Hex(0xFF7AB8),
             Hex(0xC2185B));
  cairo_new_path(cr);
}

void DrawSliderTrack(cairo_t* cr, int w, int h) {
  // The radius is half the inset box's shorter side, which makes the ends fully round: a 96 pixel
  // canvas gives an 88 pixel box with radius 44.
  RoundedRectPath(cr, {4, 4, w - 8.0, h - 8.0}, std::min(w, h) / 2.0 - 4);
  SetColor(cr, Hex(0xFFFFFF, 0.85f));
  cairo_fill_preserve(cr);
  Outline(cr, 5, Hex(0xFF8FC7));
  cairo_new_path(cr);
}

void DrawSliderFill(cairo_t* cr, int w, int h) {
  // Inset by 10 pixels against the track's 4, so at equal size the track's rim and a thin band of
  // white show around the fill.
  RoundedRectPath(cr, {10, 10, w - 20.0, h - 20.0}, std::min(w, h) / 2.0 - 10);
  FillLinear(cr, 0, 0, w, 0, Hex(0xFF9FD0), Hex(0xF0559A));
  cairo_new_path(cr);
}

void DrawSliderKnob(cairo_t* cr, int w, int h) {
  ToyCircle(cr, w / 2.0, h / 2.0 - 3, h * 0.42, Hex(0xFFC21F));
  StarPath(cr, w / 2.0, h / 2.0 - 3, h * 0.2, h * 0.09, 5);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// A round arrow for the ends of a tool list.
void DrawArrow(cairo_t* cr, int w, int h, bool right) {
  const double cx = w / 2.0, cy = h / 2.0 - 3, r = h * 0.42;
  ToyCircle(cr, cx, cy, r, Hex(0xB45CFF));
  // Mirrors the chevron: the tip lies 0.35 r towards the pointing side and both tails 0.25 r the
  // other way.
  const double d = right ? 1 : -1;
  cairo_move_to(cr, cx - d * r * 0.25, cy - r * 0.4);
  cairo_line_to(cr, cx + d * r * 0.35, cy);
  cairo_line_to(cr, cx - d * r * 0.25, cy + r * 0.4);
  cairo_set_line_width(cr, r * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColor(cr, Color::White());
  cairo_stroke(cr);
}

}  // namespace

void RegisterToolPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites", "Nails"};
  struct EmojiButton {
    const char* address;
    std::uint32_t colour;
    char32_t emoji;
  };
  // The action buttons have coloured discs; the tabs share a white one and differ only by emoji.
  const EmojiButton buttons[] = {
      {"NailsButton_Hand.png", 0x4DA3FF, U'\U0000270B'},
      {"NailsButton_Photo.png", 0xFFC21F, U'\U0001F4F8'},
      {"NailsButton_Replay.png", 0x38D46A, U'\U0001F501'},
      {"NailsButton_Backdrop.png", 0x2ED3C6, U'\U0001F5BC'},
      {"NailsButton_Shape.png", 0xFF6FB5, U'\U0001F485'},
      {"NailsButton_Skin.png", 0xFFB48A, U'\U0001F44B'},
      {"NailsButton_Eraser.png", 0x9EE6FF, U'\U0001F9FD'},
      {"NailsButton_Rotate.png", 0xB45CFF, U'\U0001F504'},
      {"NailsButton_Grow.png", 0xB45CFF, U'\U0001F50D'},
      {"NailsTab_Gradient.png", 0xFFFFFF, U'\U0001F308'},
      {"NailsTab_Glitter.png", 0xFFFFFF, U'\U00002728'},
      {"NailsTab_Pattern.png", 0xFFFFFF, U'\U0001F380'},
      {"NailsTab_Stickers.png", 0xFFFFFF, U'\U0001F984'},
  };
  for (const EmojiButton& b : buttons) {
    // Copied into locals so that the lambda captures plain values and does not depend on this
    // local table after the function returns.
    const engine::Color colour = Hex(b.colour);
    const char32_t emoji = b.emoji;
    r.RegisterPicture(b.address, sprites, {192, 192},
                      [colour, emoji](cairo_t* c, int w, int h) { DrawEmojiButton(c, w, h, colour, emoji); });
  }
  r.RegisterPicture("NailsTab_Polish.png", sprites, {192, 192}, [](cairo_t* c, int w, int h) {
    ToyCircle(c, w / 2.0, h / 2.0 - 4, h * 0.44, Hex(0xFFFFFF));
    cairo_save(c);
    // Scaling by 0.6 and moving by 0.2 w keeps the icon centred, as 0.2 + 0.6 * 0.5 = 0.5. The
    // scale also thins its 4 pixel outline to 2.4.
    cairo_translate(c, w * 0.2, h * 0.16);
    cairo_scale(c, 0.6, 0.6);
    DrawPolishIcon(c, w, h);
    cairo_restore(c);
  });
  r.RegisterPicture("NailsSwatch.png", sprites, {160, 160}, DrawSwatch);
  r.RegisterPicture("NailsItemRing.png", sprites, {160, 160}, DrawRing);
  r.RegisterPicture("NailsItemGlow.png", sprites, {160, 160}, DrawGlowRing);
  r.RegisterPicture("NailsItemSparkle.png", sprites, {160, 160}, DrawSparkleBadge);
  r.RegisterPicture("NailsItemFrame.png", sprites, {192, 192}, DrawFrame);
  r.RegisterPicture("NailsSkinSwatch.png", sprites, {160, 160}, DrawSwatch);
  r.RegisterPicture("NailsPanel.png", sprites, {256, 256}, DrawPanel,
                    SpriteSettings{.border = SpriteBorder{80, 80, 80, 80}});
  const double sizes[3] = {0.34, 0.52, 0.72};
  const char* names[3] = {"NailsBrush_Small.png", "NailsBrush_Medium.png", "NailsBrush_Big.png"};
  // sizes and names are matched by index, so keep them in the same order.
  for (int i = 0; i < 3; ++i) {
    const double f = sizes[i];
    r.RegisterPicture(names[i], sprites, {160, 160},
                      [f](cairo_t* c, int w, int h) { DrawBrushButton(c, w, h, f); });
  }
  // Borders of 44 on a 96 pixel picture leave an 8 pixel middle to stretch, so the round ends keep
  // their shape.
  r.RegisterPicture("NailsSliderTrack.png", sprites, {96, 96}, DrawSliderTrack,
                    SpriteSettings{.border = SpriteBorder{44, 44, 44, 44}});
  r.RegisterPicture("NailsSliderFill.png", sprites, {96, 96}, DrawSliderFill,
                    SpriteSettings{.border = SpriteBorder{44, 44, 44, 44}});
  r.RegisterPicture("NailsSliderKnob.png", sprites, {128, 128}, DrawSliderKnob);
  r.RegisterPicture("NailsArrow_Left.png", sprites, {128, 128},
                    [](cairo_t* c, int w, int h) { DrawArrow(c, w, h, false); });
  r.RegisterPicture("NailsArrow_Right.png", sprites, {128, 128},
                    [](cairo_t* c, int w, int h) { DrawArrow(c, w, h, true); });
}

}  // namespace content::art::nails
