/*
 * Draws the music toy's pictures with cairo and registers them by address, size and drawing
 * function. A drawing function gets a canvas and its pixel size and places its shapes mostly as
 * fractions of that size, painting from back to front. Per-item pictures share one function, with
 * a small lambda supplying the colour or look from the tables. The per-instrument pictures at the
 * end are built from kInstrumentLooks in one loop.
 */
#include "content/games/music/art/MusicPictures.h"

#include <cmath>
#include <string>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/music/MusicLooks.h"
#include "content/games/music/MusicParts.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;
using games::music::kInstrumentLooks;

// A white piano key, rounded at the bottom, with a soft shadow where the next key meets it.
void DrawWhiteKey(cairo_t* cr, int w, int h) {
  // The margins leave room for the shadow: 4 pixels at the sides and 6 below. On the 128 x 704
  // canvas the key is 120 x 698.
  const Box key{4, 0, w - 8.0, h - 6.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, key, 22); };
  DropShadow(cr, path, 0, 4, 4, Color{0.35f, 0.1f, 0.25f, 0.35f});
  path(cr);
  FillVertical3(cr, key.y, key.y + key.h, Hex(0xF4EEF2), Color::White(), Hex(0xFFF6FA));
  Outline(cr, 3, Hex(0xE8C8D8));
  // The path outlives the fill so that the outline can reuse it. It has to be cleared here, or the
  // highlight's shape would be added to the key's and filled with it.
  cairo_new_path(cr);
  // A glossy pill near the lower edge: its radius of 11 is half its height of 22. On a 704 pixel
  // canvas it spans 658 to 680.
  RoundedRectPath(cr, Box{key.x + 10, key.y + key.h - 40, key.w - 20, 22}, 11);
  SetColor(cr, Hex(0xFFFFFF, 0.9f));
  cairo_fill(cr);
}

// A black key: deep plum, glossy on top.
void DrawBlackKey(cairo_t* cr, int w, int h) {
  // Two pixels more are left below than on the white key, because this shadow falls further, 6
  // pixels instead of 4.
  const Box key{4, 0, w - 8.0, h - 8.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, key, 16); };
  DropShadow(cr, path, 0, 6, 5, Color{0, 0, 0, 0.45f});
  path(cr);
  FillVertical3(cr, key.y, key.y + key.h, Hex(0x3A1F4D), Hex(0x52306B), Hex(0x2A1538));
  cairo_new_path(cr);
  // The gloss covers a little over half the key and is nearly clear at its lower end, so no hard
  // edge shows there. On a 432 pixel canvas the fade runs from 0 to 233.2.
  RoundedRectPath(cr, Box{key.x + 10, key.y + 10, key.w - 20, key.h * 0.55}, 10);
  FillLinear(cr, 0, key.y, 0, key.y + key.h * 0.55, Color{1, 1, 1, 0.28f}, Color{1, 1, 1, 0.02f});
  cairo_new_path(cr);
}

// The toy piano's cabinet: a pink lacquered case with a golden trim and a row of hearts.
void DrawPianoBody(cairo_t* cr, int w, int h) {
  ToyRoundedRect(cr, Box{6, 6, w - 12.0, h - 12.0}, 48, Hex(0xF25C9A));
  // The dark recess behind the keys. It starts about a quarter of the way down, which leaves the
  // upper part of the pink case in view.
  RoundedRectPath(cr, Box{24, h * 0.26, w - 48.0, h * 0.7}, 26);
  SetColor(cr, Hex(0x8A1F52));
  cairo_fill(cr);
  // The trim runs just outside the recess: at 544 x 480 it starts at 22, 120 and the recess at 24,
  // 124.8.
  RoundedRectPath(cr, Box{22, h * 0.25, w - 44.0, h * 0.72}, 28);
  Outline(cr, 5, Hex(0xFFD36B));
  cairo_new_path(cr);
}

// A xylophone bar in its rainbow colour, with two silver nails where the rails hold it.
void DrawBar(cairo_t* cr, int w, int h, Color colour) {
  // The corner radius follows the width alone, so bars of different lengths get the same rounded
  // ends. At 116 pixels wide it is 43.2.
  ToyRoundedRect(cr, Box{4, 4, w - 8.0, h - 8.0}, (w - 8) * 0.4, colour);
  // The nails sit at fractions of the bar's length, so they move closer together on shorter bars:
  // at 128 and 672 on the 800 pixel bar, at 83.2 and 436.8 on the 520 pixel one.
  for (double y : {h * 0.16, h * 0.84}) {
    CirclePath(cr, w / 2.0, y, w * 0.11);
    // The bright centre is shifted up and left, which makes the flat circle look domed.
    FillRadial(cr, w / 2.0 - 3, y - 3, w * 0.13, Hex(0xFFFFFF), Hex(0x9AA3B5));
    cairo_new_path(cr);
  }
}

void DrawRail(cairo_t* cr, int w, int h) { ToyRoundedRect(cr, Box{2, 2, w - 4.0, h - 4.0}, (h - 4) / 2.0, Hex(0xB8743A)); }

// A drum seen from above: a rim in the drum's colour round a pale head, or a golden cymbal.
void DrawDrum(cairo_t* cr, int w, int h, const DrumLook& look) {
  // The radius stays below half the width to leave a margin for the shadow: 172.8 on a 384 pixel
  // canvas, where the half is 192.
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.45;
  if (look.cymbal) {
    // The same shape is needed twice, for the shadow and then for the disc itself, so it is kept
    // as a function.
    auto disc = [&](cairo_t* c) { CirclePath(c, cx, cy, r); };
    DropShadow(cr, disc, 0, 6, 8, Color{0.3f, 0.2f, 0, 0.35f});
    disc(cr);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, Hex(0xFFF3B0), Hex(0xE0A21E));
    cairo_new_path(cr);
    // Faint grooves at growing radii, about 60, 104 and 147 pixels on the 384 pixel canvas.
    for (double k : {0.35, 0.6, 0.85}) {
      CirclePath(cr, cx, cy, r * k);
      Outline(cr, 3, Hex(0xC9861A, 0.5f));
      cairo_new_path(cr);
    }
    CirclePath(cr, cx, cy, r * 0.12);
    FillRadial(cr, cx, cy, r * 0.12, Hex(0xFFFBE0), Hex(0xB87A12));
    cairo_new_path(cr);
    // A cymbal ends here because its DrumLook holds zeros for the rim, head and emoji, which the
    // code below would draw.
    return;
  }
  ToyCircle(cr, cx, cy, r, Hex(look.rim));
  // The head stops at 0.78 of the radius, which leaves a ring of the rim's colour for the lugs.
  CirclePath(cr, cx, cy, r * 0.78);
  FillRadial(cr, cx - r * 0.25, cy - r * 0.3, r * 0.95, Hex(0xFFFFFF), Hex(look.head));
  Outline(cr, 5, Darker(Hex(look.rim), 0.25f));
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {  // the tuning lugs round the rim
    // Steps of 45 degrees. The lugs are centred at 0.9 of the radius and are 0.05 in radius, so
    // they span 0.85 to 0.95, clear of both the head and the outer edge.
    const double a = i * 3.14159265 / 4;
    CirclePath(cr, cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, r * 0.05);
    SetColor(cr, Hex(0xF2F4F8));
    cairo_fill(cr);
  }
  EmojiFont::Shared().Draw(cr, look.emoji, cx, cy, r * 0.8);
}

// A golden toy trumpet pointing right: mouthpiece, looped tube, three valves and the bell.
void DrawTrumpet(cairo_t* cr, int w, int h) {
  const Color gold = Hex(0xFFC531), deep = Hex(0xD98A0B);
  // The looped tube under the straight one.
  auto loop = [&](cairo_t* c) { RoundedRectPath(c, Box{w * 0.24, h * 0.5, w * 0.42, h * 0.19}, h * 0.095); };
  // The lambda strokes the loop itself, so the shadow takes the shape of a hollow tube and not of
  // a filled block.
  DropShadow(
      cr, [&](cairo_t* c) { loop(c); cairo_set_line_width(c, h * 0.1); cairo_stroke(c); }, 0, 6, 8,
      Color{0.35f, 0.2f, 0, 0.35f});
  loop(cr);
  cairo_set_line_width(cr, h * 0.1);
  SetColor(cr, deep);
  cairo_stroke(cr);
  // cairo_stroke consumes the path, so the loop is laid again for the second pass. The gold line
  // is narrower than the deep one under it: 20.4 against 34 pixels at a height of 340, which
  // leaves a 6.8 pixel dark edge on both sides.
  loop(cr);
  cairo_set_line_width(cr, h * 0.06);
  SetColor(cr, gold);
  cairo_stroke(cr);
  RoundedRectPath(cr, Box{w * 0.08, h * 0.42, w * 0.62, h * 0.14}, h * 0.07);
  FillVertical3(cr, h * 0.42, h * 0.56, Lighter(gold, 0.5f), gold, deep);
  cairo_new_path(cr);
  // The bell flares from the tube's end.
  cairo_move_to(cr, w * 0.68, h * 0.43);
  // The tube ends at 0.70 of the width and the bell begins at 0.68, so the overlap hides the
  // joint. The two curves open the bell from 0.12 of the height to 0.66.
  cairo_curve_to(cr, w * 0.8, h * 0.4, w * 0.9, h * 0.2, w * 0.96, h * 0.16);
  cairo_line_to(cr, w * 0.96, h * 0.82);
  cairo_curve_to(cr, w * 0.9, h * 0.78, w * 0.8, h * 0.58, w * 0.68, h * 0.55);
  cairo_close_path(cr);
  FillLinear(cr, w * 0.68, 0, w * 0.96, 0, gold, Lighter(gold, 0.45f));
  Outline(cr, 4, deep);
  cairo_new_path(cr);
  // The dark mouth matches the flare's open end: centred at 0.49 with a half height of 0.33, it
  // runs from 0.16 to 0.82, the same heights as the bell's corners. Change them together.
  EllipsePath(cr, w * 0.955, h * 0.49, w * 0.025, h * 0.33);
  FillRadial(cr, w * 0.955, h * 0.49, h * 0.33, Hex(0xB36A00), deep);
  cairo_new_path(cr);
  // Mouthpiece.
  RoundedRectPath(cr, Box{w * 0.02, h * 0.44, w * 0.08, h * 0.1}, h * 0.04);
  FillVertical3(cr, h * 0.44, h * 0.54, Hex(0xF4F6FA), Hex(0xC9CED8), Hex(0x9AA1AE));
  cairo_new_path(cr);
  // Three valves standing up from the tube.
  for (int i = 0; i < 3; ++i) {
    // The valves start at 0.33, 0.42 and 0.51 of the width. They reach down to 0.46 of the height,
    // past the tube's top at 0.42, so they appear to grow out of it.
    const double x = w * (0.33 + i * 0.09);
    RoundedRectPath(cr, Box{x, h * 0.2, w * 0.055, h * 0.26}, w * 0.02);
    FillLinear(cr, x, 0, x + w * 0.055, 0, Lighter(gold, 0.35f), deep);
    cairo_new_path(cr);
    // The cap is centred on its valve, as 0.0275 is half of the valve's width of 0.055, and is
    // wider than the valve so that it overhangs.
    EllipsePath(cr, x + w * 0.0275, h * 0.19, w * 0.04, h * 0.04);
    FillRadial(cr, x + w * 0.02, h * 0.18, w * 0.05, Color::White(), Hex(0xC9CED8));
    cairo_new_path(cr);
  }
}

// A round, glossy button with an emoji: the trumpet's note buttons and the mode buttons.
void DrawEmojiButton(cairo_t* cr, int w, int h, Color colour, char32_t emoji) {
  // The button sits 3 pixels above the middle, leaving more room below it. The radius follows the
  // width: 112.64 at 256 pixels and 88 at 200.
  const double cx = w / 2.0, cy = h / 2.0 - 3, r = w * 0.44;
  ToyCircle(cr, cx, cy, r, colour);
  EmojiFont::Shared().Draw(cr, emoji, cx, cy, r * 1.05);
}

// A flying note: a plain white quaver, tinted by the particles.
void DrawNote(cairo_t* cr, int w, int h) {
  // The tilt of about 20 degrees must apply to the note's head alone. Cairo fixes path points as
  // they are added, so the ellipse stays tilted after the restore while the stem and flag are
  // drawn upright.
  cairo_save(cr);
  cairo_translate(cr, w * 0.36, h * 0.74);
  cairo_rotate(cr, -0.35);
  EllipsePath(cr, 0, 0, w * 0.2, h * 0.14);
  cairo_restore(cr);
  SetColor(cr, Color::White());
  cairo_fill(cr);
  // The stem runs down to 0.74 of the height, the centre of the head, so the two join without a
  // gap.
  cairo_rectangle(cr, w * 0.5, h * 0.14, w * 0.08, h * 0.6);
  cairo_fill(cr);
  cairo_move_to(cr, w * 0.5, h * 0.12);
  // One curve leaves the stem's top for the flag's tip and the next comes back lower down, which
  // gives a tapering hook.
  cairo_curve_to(cr, w * 0.72, h * 0.2, w * 0.86, h * 0.3, w * 0.78, h * 0.52);
  cairo_curve_to(cr, w * 0.76, h * 0.36, w * 0.66, h * 0.32, w * 0.56, h * 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void DrawCircle(cairo_t* cr, int w, int h) {
  // One pixel short of the canvas edge, so the antialiased rim is not cut off: the radius is 127
  // on a 256 pixel canvas.
  CirclePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// The toolbar: a rounded shelf in the instrument's colours.
void DrawToolbar(cairo_t* cr, int w, int h, Color light, Color deep) {
  // The shelf reaches the canvas's bottom edge and keeps its 8 spare pixels on top, because the
  // shadow is cast upwards, with an offset of -3.
  const Box shelf{4, 8, w - 8.0, h - 8.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, shelf, 56); };
  DropShadow(cr, path, 0, -3, 6, WithAlpha(Darker(deep, 0.5f), 0.4f));
  path(cr);
  FillVertical3(cr, shelf.y, shelf.y + shelf.h, Lighter(light, 0.4f), light, deep);
  // Inset by 4 pixels with the radius also 4 smaller, 52 against 56, so the light line keeps an
  // even distance from the edge round the corners.
  RoundedRectPath(cr, Box{shelf.x + 4, shelf.y + 4, shelf.w - 8, shelf.h - 8}, 52);
  Outline(cr, 4, Color{1, 1, 1, 0.7f});
  cairo_new_path(cr);
}

// A toolbar toggle's tile in the current instrument's colour.
void DrawToggle(cairo_t* cr, int w, int h, Color colour) {
  // The radius is a fraction of the width, 49.92 at 192 pixels, so the tile keeps its shape at
  // another size.
  ToyRoundedRect(cr, Box{8, 8, w - 16.0, h - 16.0}, w * 0.26, colour);
}

// The xylophone's toolbar icon: five little rainbow bars on a rail.
void DrawXylophoneIcon(cairo_t* cr, int w, int h) {
  for (int i = 0; i < 5; ++i) {
    // Bars shrink by 0.09 of the height per step and stay centred vertically. At 160 pixels the
    // first is 124.8 high and the last 67.2, with a 3.2 pixel gap between neighbours.
    const double bw = w * 0.15, bh = h * (0.78 - i * 0.09), x = w * 0.08 + i * w * 0.17, y = (h - bh) / 2;
    // Taking every second colour spreads five bars over the rainbow: 0, 2, 4, 6, and then 8 wraps
    // round to 0.
    ToyRoundedRect(cr, Box{x, y, bw, bh}, bw * 0.4, Hex(kBarColours[i * 2 % 8]));
  }
}

void DrawBackdrop(cairo_t* cr, int w, int h, const games::music::InstrumentLook& look) {
  // The white glows are shared by the instruments; the three sky colours are what tells one
  // backdrop from another.
  static const GlowSpot kSpots[] = {{0.15, 0.12, 0.3, 0xFFFFFF}, {0.85, 0.3, 0.35, 0xFFFFFF},
                                    {0.3, 0.62, 0.25, 0xFFFFFF}, {0.78, 0.85, 0.3, 0xFFFFFF}};
  GlowingSky(cr, w, h, Hex(look.sky[0]), Hex(look.sky[1]), Hex(look.sky[2]), kSpots, 0.45f);
}

}  // namespace

// Addresses here must match the ones the templates build, and the sizes set the proportions the
// drawing functions work with. The lambdas copy their index, colours or look, so none of them
// depends on a local that has gone when the picture is drawn.
void RegisterMusicPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  r.RegisterPicture("PianoWhiteKey.png", sprites, {128, 704}, DrawWhiteKey);
  r.RegisterPicture("PianoBlackKey.png", sprites, {84, 432}, DrawBlackKey);
  r.RegisterPicture("PianoBody.png", sprites, {544, 480}, DrawPianoBody);
  for (int i = 0; i < 8; ++i)
    r.RegisterPicture(XylophoneBarAddress(i), sprites, {116, XylophoneBarPixels(i)},
                      [i](cairo_t* c, int w, int h) { DrawBar(c, w, h, Hex(kBarColours[i])); });
  r.RegisterPicture("XylophoneRail.png", sprites, {544, 56}, DrawRail);
  for (int i = 0; i < 6; ++i)
    r.RegisterPicture(DrumAddress(i), sprites, {384, 384},
                      [i](cairo_t* c, int w, int h) { DrawDrum(c, w, h, kDrumLooks[i]); });
  r.RegisterPicture("TrumpetBody.png", sprites, {720, 340}, DrawTrumpet);
  for (int i = 0; i < 6; ++i)
    r.RegisterPicture(TrumpetButtonAddress(i), sprites, {256, 256}, [i](cairo_t* c, int w, int h) {
      DrawEmojiButton(c, w, h, Hex(kTrumpetButtons[i].colour), kTrumpetButtons[i].emoji);
    });
  // The mode is copied into the lambda, and its address comes from the same name as its track.
  for (const ModeLook& mode : kModeLooks)
    r.RegisterPicture(ModeAddress(mode), sprites, {200, 200}, [mode](cairo_t* c, int w, int h) {
      DrawEmojiButton(c, w, h, Hex(mode.colour), mode.emoji);
    });
  r.RegisterPicture("MusicNote.png", sprites, {64, 64}, DrawNote);
  r.RegisterPicture("MusicCircle.png", sprites, {256, 256}, DrawCircle);
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  // The border has to cover the rounded corners so that stretching leaves them alone. The
  // toolbar's corners end 60 pixels in from the side and 64 down from the top, hence 64.
  const SpriteSettings shelf{.border = SpriteBorder{64, 64, 64, 64}};
  for (int i = 0; i < games::music::kInstrumentCount; ++i) {
    const auto& look = kInstrumentLooks[i];
    const Color light = Hex(look.light), deep = Hex(look.deep);
    r.RegisterPicture(
        games::music::UpperPanelAddress(i), sprites, {256, 160},
        [light, deep](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(light, deep, 0)); }, bar);
    r.RegisterPicture(
        games::music::ToolbarAddress(i), sprites, {256, 192},
        [light, deep](cairo_t* c, int w, int h) { DrawToolbar(c, w, h, light, deep); }, shelf);
    r.RegisterPicture(games::music::ToggleAddress(i), sprites, {192, 192},
                      [light](cairo_t* c, int w, int h) { DrawToggle(c, w, h, Lighter(light, 0.35f)); });
    // A small canvas is enough for soft gradients and glows, which the template enlarges.
    r.RegisterPicture(games::music::BackdropAddress(i), sprites, {270, 480},
                      [look](cairo_t* c, int w, int h) { DrawBackdrop(c, w, h, look); });
    // A zero icon means that no emoji stands for the instrument, so the little bars are drawn in
    // its place.
    if (look.icon)
      r.RegisterPicture(games::music::IconAddress(i), sprites, {160, 160}, [look](cairo_t* c, int w, int h) {
        EmojiFont::Shared().Draw(c, look.icon, w / 2.0, h / 2.0, w * 0.9);
      });
    else
      r.RegisterPicture(games::music::IconAddress(i), sprites, {160, 160}, DrawXylophoneIcon);
  }
}

}  // namespace content::art
