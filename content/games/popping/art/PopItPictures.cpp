/*
 * Paints the pop-it toys and hands the asset registry callbacks that draw them: raised and pressed
 * pops, a body and a tab for each toy, the room and the top bar. BodyPath supplies the one outline
 * that a body's shadow, clip and edge lines share. DrawBody takes its band positions from PopRowY
 * and the toy's pitch, so a change to the rows belongs in the toy list and the colours follow. The
 * tab is the same DrawBody under a smaller scale.
 */
#include <algorithm>
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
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

// A raised silicone dome: lit from the top left, a soft rim shadow, a glossy spot.
void DrawPop(cairo_t* cr, int w, int h, Color base) {
  // The radius leaves 5% of the width free on each side for the rim line and the shadow around it.
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.45;
  auto disc = [&](cairo_t* c) { CirclePath(c, cx, cy, r); };
  DropShadow(cr, disc, w * 0.02, h * 0.04, w * 0.04, WithAlpha(Darker(base, 0.6f), 0.55f));
  disc(cr);
  // The light's centre lies 0.53r up and left of the middle, so the far rim is 1.53r away, just
  // past the gradient's 1.5r, and takes the full dark shade.
  FillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, Lighter(base, 0.5f), Darker(base, 0.15f));
  Outline(cr, w * 0.02, Darker(base, 0.25f));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.35, cy - r * 0.42);
  cairo_rotate(cr, -0.7);
  EllipsePath(cr, 0, 0, r * 0.32, r * 0.16);
  // Cairo stores the path as already transformed, so the ellipse keeps its tilt after the restore.
  cairo_restore(cr);
  SetColor(cr, Color{1, 1, 1, 0.75f});
  cairo_fill(cr);
}

// The same pop pressed in: a hollow, dark at the top where the rim shades it and lit at
// the bottom right.
void DrawPressedPop(cairo_t* cr, int w, int h, Color base) {
  const double cx = w / 2.0, cy = h / 2.0, r = w * 0.45;
  CirclePath(cr, cx, cy, r);
  // The light's centre is on the opposite side from DrawPop's; that flip, with no drop shadow,
  // makes the disc read as a hollow.
  FillRadial(cr, cx + r * 0.3, cy + r * 0.35, r * 1.5, Lighter(base, 0.15f), Darker(base, 0.45f));
  Outline(cr, w * 0.025, Darker(base, 0.35f));
  cairo_new_path(cr);
  cairo_new_path(cr);
  // Cairo's angles grow clockwise on screen from the right, so this arc runs from 18 to 72
  // degrees, the lower right.
  cairo_arc(cr, cx, cy, r * 0.8, 0.1 * kPi, 0.4 * kPi);
  cairo_set_line_width(cr, r * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.45f});
  cairo_stroke(cr);
  CirclePath(cr, cx, cy, r * 0.5);
  SetColor(cr, WithAlpha(Darker(base, 0.5f), 0.18f));
  cairo_fill(cr);
}

// The toy's outline in picture pixels, `px` pixels a world unit, centred on (cx, cy).
void BodyPath(cairo_t* cr, list::PopItShape shape, double cx, double cy, double px) {
  // The picture reaches 4.1 units from its centre (half of 8.2), and a shape beyond that would be
  // cut off. The square reaches 3.75 units sideways, the circle 3.95 and the heart 4.
  switch (shape) {
    case list::PopItShape::Square:
      RoundedRectPath(cr, Box{cx - 3.75 * px, cy - 3.75 * px, 7.5 * px, 7.5 * px}, 1.2 * px);
      return;
    case list::PopItShape::Circle:
      CirclePath(cr, cx, cy, 3.95 * px);
      return;
    case list::PopItShape::Heart: {
      // The classic heart curve, scaled so its lobes and tip hold every row of pops.
      cairo_new_path(cr);
      // The raw curve spans -16 to 16 across and drops to -17 at the tip. At a quarter unit each,
      // the heart is 8 units wide, and with the 0.4 lift its tip ends 3.85 units below the centre.
      const double s = 0.25 * px;
      for (int i = 0; i <= 200; ++i) {
        const double t = 2 * kPi * i / 200.0;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        const double X = cx + x * s, Y = cy - (y * s + 0.4 * px);
        if (i == 0)
          cairo_move_to(cr, X, Y);
        else
          cairo_line_to(cr, X, Y);
      }
      cairo_close_path(cr);
      return;
    }
  }
}

// Works in world units through `px`, so the same code serves the full body and the tab. The order
// matters: shadow beneath, colour clipped to the outline, edge lines last.
void DrawBody(cairo_t* cr, int w, int h, const list::PopItToy& toy) {
  const double px = w / list::kPopItBodyUnits, cx = w / 2.0, cy = h / 2.0;
  auto outline = [&](cairo_t* c) { BodyPath(c, toy.shape, cx, cy, px); };
  DropShadow(cr, outline, 0, px * 0.12, px * 0.15, Color{0.25f, 0.1f, 0.35f, 0.45f});
  // Rainbow bands, one per row of pops, a shade deeper than the pops themselves.
  cairo_save(cr);
  outline(cr);
  cairo_clip(cr);
  const int rows = static_cast<int>(toy.rows.size());
  for (int row = 0; row < rows; ++row) {
    // PopRowY counts upwards and the picture's y downwards, hence the minus.
    const double yCentre = cy - list::PopRowY(toy, row) * px;
    // The first and last bands run on to the picture's edges, so the shape is coloured above and
    // below its rows too. Elsewhere a band ends half a pitch from its centre: 58.5 pixels for a
    // pitch of 1.3 at 90 pixels a unit.
    const double top = row == 0 ? 0 : yCentre - toy.pitch * px / 2;
    const double bottom = row == rows - 1 ? h : yCentre + toy.pitch * px / 2;
    // The extra pixel reaches under the next band, which is painted over it, so no seam shows
    // where an edge falls between pixels.
    cairo_rectangle(cr, 0, top, w, bottom - top + 1);
    const Color band = Darker(Hex(list::RainbowColour(row)), 0.05f);
    FillLinear(cr, 0, top, 0, bottom, Lighter(band, 0.12f), band);
    cairo_new_path(cr);
  }
  // Silicone gloss: light along the top and a soft darkening at the bottom.
  cairo_rectangle(cr, 0, 0, w, h);
  FillLinear(cr, 0, 0, 0, h, Color{1, 1, 1, 0.22f}, Color{0, 0, 0, 0.12f});
  cairo_new_path(cr);
  // The clip has to go before the edge lines are drawn, or the outer half of each stroke would be
  // cut away.
  cairo_restore(cr);
  outline(cr);
  Outline(cr, px * 0.16, Color{1, 1, 1, 0.55f});
  cairo_new_path(cr);
  outline(cr);
  Outline(cr, px * 0.05, Color{0.35f, 0.15f, 0.45f, 0.35f});
  cairo_new_path(cr);
}

void DrawToyTab(cairo_t* cr, int w, int h, const list::PopItToy& toy) {
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, Hex(0xFFFFFF));
  cairo_save(cr);
  // On a 200-pixel tab r is 88, so the body, drawn 328 pixels wide, shrinks to 132 and sits inside
  // the 176-pixel disc.
  const double scale = (r * 1.5) / (list::kPopItBodyUnits * 40);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // Cairo applies the latest transform first: the body's middle moves to the origin, is scaled
  // there, then lands on the disc's centre.
  cairo_translate(cr, -list::kPopItBodyUnits * 20, -list::kPopItBodyUnits * 20);
  DrawBody(cr, static_cast<int>(list::kPopItBodyUnits * 40), static_cast<int>(list::kPopItBodyUnits * 40), toy);
  cairo_restore(cr);
}

// The dots keep to the sides and the bottom edge, leaving the middle clear. Their radius is a
// share of the width alone, which keeps them round.
void DrawRoom(cairo_t* cr, int w, int h) {
  Wash(cr, w, h, Hex(0xFFE6F6), Hex(0xD9CCFF), Color{1, 1, 1, 0.55f});
  // Confetti dots in the rainbow.
  const double kDots[][3] = {{0.1, 0.3, 0.02}, {0.9, 0.15, 0.025}, {0.85, 0.8, 0.018}, {0.15, 0.85, 0.022},
                             {0.35, 0.97, 0.015}, {0.05, 0.6, 0.016}, {0.95, 0.5, 0.02}, {0.55, 0.95, 0.018}};
  int i = 0;
  for (const auto& d : kDots) {
    CirclePath(cr, d[0] * w, d[1] * h, d[2] * w);
    SetColor(cr, Hex(list::RainbowColour(i++), 0.6f));
    cairo_fill(cr);
  }
}

}  // namespace

void RegisterPopItPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  const int pop = static_cast<int>(list::kPopSize * content::bake::kGamePixelsPerUnit);
  for (int i = 0; i < list::kRainbowColours; ++i) {
    const Color base = Hex(list::RainbowColour(i));
    r.RegisterPicture(list::PopAddress(i, false), sprites, {pop, pop},
                      [base](cairo_t* c, int w, int h) { DrawPop(c, w, h, base); });
    r.RegisterPicture(list::PopAddress(i, true), sprites, {pop, pop},
                      [base](cairo_t* c, int w, int h) { DrawPressedPop(c, w, h, base); });
  }
  // 8.2 units at 90 pixels a unit make a 738-pixel square.
  const int body = static_cast<int>(list::kPopItBodyUnits * list::kPopItBodyPixelsPerUnit);
  for (const list::PopItToy& toy : list::PopItToys()) {
    // A texture: the template makes it a sprite of kPopItBodyPixelsPerUnit, lighter than
    // one of the game density and still sharp on a phone.
    r.RegisterTexture(list::PopItBodyAddress(toy), {"Textures"}, {body, body},
                      [toy](cairo_t* c, int w, int h) { DrawBody(c, w, h, toy); });
    r.RegisterPicture(list::PopItTabAddress(toy), sprites, {200, 200},
                      [toy](cairo_t* c, int w, int h) { DrawToyTab(c, w, h, toy); });
  }
  r.RegisterTexture(list::kPopItBackground, {"Textures"}, {kBackdropTextureW, kBackdropTextureH},
                    [](cairo_t* c, int w, int h) { DrawBackdropLaidOut(c, w, h, DrawRoom); });
  // Borders of 60 leave a middle of 136 by 40 pixels in the 256 by 160 picture.
  const SpriteSettings bar{.border = content::bake::SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture(
      "UpperPanel_PopIt.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Hex(0xFFC6F0), Hex(0xA45CFF), 0.4f)); },
      bar);
}

}  // namespace content::art::popping
