/*
 * Paints the balloon and soap bubble shells, the contents shown with them, the round tabs and the
 * hub's backdrop with cairo, and registers each painter with an address and a pixel size. The
 * painters take width and height as arguments and place nearly everything as fractions of them, so
 * proportions hold when a registered size changes. They share state only through the cairo
 * context: path, source and operator carry over from call to call, so the order of building,
 * painting and clearing a shape matters.
 */
#include <cmath>
#include <string>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/EmojiHalo.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/art/TextFont.h"
#include "content/art/Toy.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/games/popping/art/PoppingPaint.h"
#include "content/games/popping/art/PoppingPictures.h"

namespace content::art::popping {
namespace {

using content::bake::SpriteSettings;
using engine::Color;
namespace list = content::games::popping;

// The body sits in the middle of the picture, so the content drawn at the balloon's centre
// lands on the body; the knot and a curly string hang below, with as much room left above.
constexpr double kBalloonCentre = 0.5;

// Adds a closed outline from cy - ry to cy + ry to the current path without clearing it first. rx
// is a control distance and not the half width: control points at 1.1 and 1.05 rx pull each side
// out to about 0.81 rx, so rx 132 gives a body about 213 pixels wide.
void BalloonBodyPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // An egg: rounder at the top, narrowing to the knot.
  cairo_move_to(cr, cx, cy - ry);
  cairo_curve_to(cr, cx + rx * 1.1, cy - ry, cx + rx * 1.05, cy + ry * 0.55, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * 1.05, cy + ry * 0.55, cx - rx * 1.1, cy - ry, cx, cy - ry);
  cairo_close_path(cr);
}

void DrawBalloon(cairo_t* cr, int w, int h, Color base) {
  // At 300 by 504 the centre is (150, 252) and ry is about 143, so the body spans roughly y 109 to
  // 395 and leaves the last 109 pixels to the knot and string.
  const double cx = w / 2.0, cy = h * kBalloonCentre, rx = w * 0.44, ry = h * 0.284;
  // String first, behind the knot.
  cairo_move_to(cr, cx, cy + ry + h * 0.03);
  // The control points swing left and then right, which makes the S curve. Stopping at h - 4 keeps
  // the round cap, 2.7 pixels in radius at width 300, inside the picture.
  cairo_curve_to(cr, cx - w * 0.12, cy + ry + h * 0.12, cx + w * 0.12, cy + ry + h * 0.18, cx - w * 0.02, h - 4.0);
  cairo_set_line_width(cr, w * 0.018);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.9f});
  cairo_stroke(cr);
  auto body = [&](cairo_t* c) { BalloonBodyPath(c, cx, cy, rx, ry); };
  // Comes after the string and before the knot, so the body's shadow falls on the string but not
  // on the knot.
  DropShadow(cr, body, 0, h * 0.015, h * 0.02, WithAlpha(Darker(base, 0.6f), 0.45f));
  // Knot.
  cairo_move_to(cr, cx - w * 0.05, cy + ry + h * 0.035);
  cairo_line_to(cr, cx + w * 0.05, cy + ry + h * 0.035);
  // The tip reaches 0.01 h above the body's lowest point. The body is painted next and covers it,
  // so no gap shows where they join.
  cairo_line_to(cr, cx, cy + ry - h * 0.01);
  cairo_close_path(cr);
  SetColor(cr, Darker(base, 0.15f));
  cairo_fill(cr);
  body(cr);
  FillRadial(cr, cx - rx * 0.35, cy - ry * 0.4, ry * 1.6, Lighter(base, 0.35f), Darker(base, 0.25f));
  cairo_new_path(cr);
  // The shine: a big soft streak and a bright spot.
  cairo_save(cr);
  // Cairo stores path points already transformed, so the ellipse keeps its tilt after the restore
  // while the fill runs in plain picture coordinates.
  cairo_translate(cr, cx - rx * 0.45, cy - ry * 0.45);
  cairo_rotate(cr, -0.6);
  EllipsePath(cr, 0, 0, rx * 0.28, ry * 0.14);
  cairo_restore(cr);
  SetColor(cr, Color{1, 1, 1, 0.7f});
  cairo_fill(cr);
  CirclePath(cr, cx - rx * 0.1, cy - ry * 0.72, rx * 0.06);
  SetColor(cr, Color{1, 1, 1, 0.8f});
  cairo_fill(cr);
}

void DrawSoapBubble(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.46;
  GlassSphere(cr, cx, cy, r, Hex(0xBFEFFF), Hex(0xFFB8F0));
  // A soap film's rainbow along the lower rim.
  cairo_new_path(cr);
  // Angles grow clockwise on screen because y points down, so 0.05 to 0.95 pi runs along the
  // bottom half and stops just short of the horizontal on both sides.
  cairo_arc(cr, cx, cy, r * 0.9, 0.05 * kPi, 0.95 * kPi);
  // Both y values are 0, so the colour changes with x alone: pink at the left, yellow in the
  // middle, blue at the right.
  cairo_pattern_t* rainbow = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
  AddStop(rainbow, 0, Hex(0xFF7AD9, 0.5f));
  AddStop(rainbow, 0.5, Hex(0xFFF27A, 0.5f));
  AddStop(rainbow, 1, Hex(0x7AD9FF, 0.5f));
  cairo_set_source(cr, rainbow);
  cairo_set_line_width(cr, r * 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The context holds its own reference from cairo_set_source, so this releases only the one the
  // create call returned.
  cairo_pattern_destroy(rainbow);
}

// A number a toddler can read: fat, white-rimmed, in a bright colour.
void DrawNumber(cairo_t* cr, int w, int h, const std::string& text, Color colour) {
  const double cx = w / 2.0, cy = h / 2.0;
  // One lambda builds the text for both the shadow and the visible number, which keeps the two
  // aligned.
  auto glyph = [&](cairo_t* c) { TextFont::Bold().CenteredTextPath(c, text, cx, cy, h * 0.8); };
  DropShadow(cr, glyph, 0, h * 0.03, h * 0.03, Color{0.2f, 0.1f, 0.3f, 0.4f});
  glyph(cr);
  // The rim goes on before the fill. The stroke is centred on the glyph's edge and the fill then
  // covers its inner half, so at height 180 about 8 of the 16 pixels stay visible.
  Outline(cr, h * 0.09, Color::White());
  FillVertical3(cr, cy - h * 0.4, cy + h * 0.4, Lighter(colour, 0.3f), colour, Darker(colour, 0.2f));
  cairo_new_path(cr);
}

// An emoji of 0 marks content that is drawn as text from its name. Only that branch uses index, so
// moving a number within its sub-game's list changes its colour.
void DrawContent(cairo_t* cr, int w, int h, const list::PopContent& c, int index) {
  if (c.emoji != 0) {
    EmojiOnHalo(cr, w, h, c.emoji, 0.84, Color{1, 1, 1, 0.55f});
    return;
  }
  DrawNumber(cr, w, h, c.name, Hex(list::RainbowColour(index)));
}

// A round tab key with the sub-game's picture.
void DrawTab(cairo_t* cr, int w, int h, const list::PopSubGame& g) {
  // At 200 by 200 this gives a centre of (100, 96) and a radius of 88. DrawTabRing repeats the
  // same 4 pixel lift, and the two must change together or the ring no longer sits around the tab.
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, Hex(g.panelColour));
  // Without a tab emoji the key shows the digits 123 instead.
  if (g.tabEmoji != 0) {
    EmojiFont::Shared().Draw(cr, g.tabEmoji, cx, cy, r * 1.25);
    return;
  }
  auto glyph = [&](cairo_t* c) { TextFont::Bold().CenteredTextPath(c, "123", cx, cy, r * 0.8); };
  DropShadow(cr, glyph, 0, 4, 4, WithAlpha(Darker(Hex(g.panelColour), 0.5f), 0.7f));
  glyph(cr);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// The ring that marks the chosen tab.
void DrawTabRing(cairo_t* cr, int w, int h) {
  // A radius of 94 at height 200 with a 10 pixel stroke puts the ring's inner edge at 89, just
  // outside the tab's disc of 88.
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.47;
  OuterGlow(
      cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 2, 8, Color{1, 0.95f, 0.6f, 0.9f});
  CirclePath(cr, cx, cy, r);
  // Erases the part of the glow that lies inside the circle, so the tab shows through the middle.
  // The operator must go back to OVER before the outline, which would otherwise erase as well.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  CirclePath(cr, cx, cy, r);
  Outline(cr, h * 0.05, Hex(0xFFE45C));
  cairo_new_path(cr);
}

// A pale sky with soft clouds; the hub tints it in each tab's colour.
void DrawSky(cairo_t* cr, int w, int h) {
  Wash(cr, w, h, Color::White(), Hex(0xF2F4FF), Color{1, 1, 1, 0.8f});
  // Each row is x as a share of the width, y as a share of the height, and lobe size as a share of
  // the width. At 540 by 720 the first cloud sits at (108, 144) with s about 59.
  const double kClouds[][3] = {{0.2, 0.2, 0.11}, {0.78, 0.36, 0.09}, {0.3, 0.62, 0.08}, {0.75, 0.82, 0.1}};
  for (const auto& cl : kClouds) {
    const double x = cl[0] * w, y = cl[1] * h, s = cl[2] * w;
    auto cloud = [&](cairo_t* c) {
      cairo_new_path(c);
      for (double dx : {-1.0, 0.0, 1.0}) {
        // Without a new sub path cairo would draw a straight line from the end of one lobe to the
        // start of the next.
        cairo_new_sub_path(c);
        // The middle lobe is larger and raised. The side lobes reach 1.8 s from the centre, so a
        // cloud with s 59 is about 214 pixels wide.
        cairo_arc(c, x + dx * s, y + (dx == 0 ? -s * 0.35 : 0), s * (dx == 0 ? 1.05 : 0.8), 0, 2 * kPi);
      }
    };
    DropShadow(cr, cloud, 0, s * 0.1, s * 0.2, Hex(0x9DA8D8, 0.3f));
    cloud(cr);
    SetColor(cr, Color::White());
    cairo_fill(cr);
  }
}

void DrawCircle(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0, w * 0.49);
  FillRadial(cr, w * 0.4, h * 0.35, w * 0.6, Hex(0xFFFBE0), Hex(0xFFE28A));
  cairo_new_path(cr);
}

// One shred of a popped balloon, drawn white so the pop takes the balloon's colour.
void DrawShred(cairo_t* cr, int w, int h) {
  // All control points lie between 0.05 and 0.9 of the picture, so both curves stay inside it.
  cairo_move_to(cr, w * 0.2, h * 0.3);
  cairo_curve_to(cr, w * 0.5, h * 0.05, w * 0.9, h * 0.3, w * 0.8, h * 0.6);
  cairo_curve_to(cr, w * 0.7, h * 0.9, w * 0.3, h * 0.8, w * 0.2, h * 0.3);
  cairo_close_path(cr);
  // The edge colour is an even grey, which shades the shred without giving it a hue of its own.
  FillRadial(cr, w * 0.4, h * 0.35, w * 0.6, Color::White(), Color{0.85f, 0.85f, 0.85f, 1});
  cairo_new_path(cr);
}

}  // namespace

void RegisterBalloonPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  for (size_t i = 0; i < list::BalloonColours().size(); ++i) {
    const Color base = Hex(list::BalloonColours()[i].rgb);
    r.RegisterPicture(
        list::BalloonAddress(static_cast<int>(i)), sprites, {300, 504},
        [base](cairo_t* c, int w, int h) { DrawBalloon(c, w, h, base); });
  }
  r.RegisterPicture(list::kBubbleShell, sprites, {320, 320}, DrawSoapBubble);
  for (const list::PopSubGame& g : list::PopSubGames()) {
    for (size_t i = 0; i < g.contents.size(); ++i) {
      const list::PopContent c = g.contents[i];
      // Counts from 0 again in each sub-game, so the number colours restart there too.
      const int index = static_cast<int>(i);
      r.RegisterPicture(list::PopContentAddress(c), sprites, {180, 180},
                        [c, index](cairo_t* cr, int w, int h) { DrawContent(cr, w, h, c, index); });
    }
    // The capture copies the whole sub-game, although g itself is a reference.
    r.RegisterPicture(list::PopTabAddress(g), sprites, {200, 200},
                      [g](cairo_t* c, int w, int h) { DrawTab(c, w, h, g); });
  }
  r.RegisterPicture("PopTabRing.png", sprites, {200, 200}, DrawTabRing);
  r.RegisterPicture(list::kHubBackground, sprites, {540, 720}, DrawSky);
  r.RegisterPicture(list::kHubCircle, sprites, {256, 256}, DrawCircle);
  r.RegisterPicture("PopShred.png", sprites, {64, 64}, DrawShred);
  // With 60 taken from each side, a 256 by 160 panel keeps a middle of 136 by 40.
  const SpriteSettings bar{.border = content::bake::SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture(
      "UpperPanel_Popping.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Color::White(), Hex(0xE8E8F0), 0.4f)); },
      bar);
}

}  // namespace content::art::popping
