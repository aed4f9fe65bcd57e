/*
 * Paints the interface's pictures: the phone, round buttons, star, panel, toggle, dimmer and home
 * background. Each Draw function works from back to front on one cairo context, and many keep a
 * shape in a lambda so the shadow and the visible face share one outline. Paths and fill rules
 * stay on the context until changed, so the functions clear or restore them between steps.
 * RegisterInterfacePictures ties each function to an address, a pixel size and, for stretchable
 * pictures, a border.
 */
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/Pictures.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// The home screen's toy phone: a candy-coloured body with a neon rim that glows, a dark
// glassy screen, a speaker slot and a round home button.
void DrawPhoneBody(cairo_t* cr, int w, int h) {
  const double m = 66;  // room for the whole glow inside the picture
  // The registered 720 x 1320 picture gives a body of 588 x 1188 at (66, 66); the fixed offsets
  // below are measured from it.
  const Box body{m, m, w - 2 * m, h - 2 * m};
  const double radius = 120;
  auto bodyPath = [&](cairo_t* c) { RoundedRectPath(c, body, radius); };
  // The wide pink glow goes first and the narrow cyan one over it. Both masks are filled inside as
  // well, so the body has to be painted after them.
  OuterGlow(cr, bodyPath, 10, 40, Hex(0xFF6FD8, 0.85f));
  OuterGlow(cr, bodyPath, 3, 16, Hex(0x7DF3FF, 0.9f));

  bodyPath(cr);
  SetColor(cr, Hex(0x5B3FD1));
  cairo_fill(cr);
  Box inner{body.x + 10, body.y + 10, body.w - 20, body.h - 20};
  // The radius shrinks by the same 10 pixels as the box, which keeps the rim evenly wide round the
  // corners.
  RoundedRectPath(cr, inner, radius - 10);
  FillLinear(cr, inner.x, inner.y, inner.x + inner.w, inner.y + inner.h, Hex(0x9C7BFF), Hex(0xFF71B8));
  cairo_save(cr);
  // Clipping consumes the path, so the rectangle below starts a fresh one.
  cairo_clip(cr);
  // A shine down the left edge, as if lit from the top left.
  cairo_rectangle(cr, inner.x, inner.y, inner.w * 0.25, inner.h);
  FillLinear(cr, inner.x, 0, inner.x + inner.w * 0.25, 0, Color{1, 1, 1, 0.30f}, Color{1, 1, 1, 0});
  // cairo_restore brings back the clip but not the path, so leftovers are cleared by hand.
  cairo_new_path(cr);
  cairo_restore(cr);

  RoundedRectPath(cr, Box{body.x + 4, body.y + 4, body.w - 8, body.h - 8}, radius - 4);
  // Two strokes along one path: the thin white line lies in the middle of the wide cyan one and
  // reads as a lit tube.
  Outline(cr, 7, Hex(0x9FF8FF));
  Outline(cr, 2.5, Color{1, 1, 1, 0.9f});
  cairo_new_path(cr);

  // On the registered size this is 500 x 848 at (110, 216). The 150 above is kept for the speaker
  // and the 190 below for the home button.
  const Box screen{body.x + 44, body.y + 150, body.w - 88, body.h - 150 - 190};
  // A pale shadow moved up by 4 pixels, so it shows as a light edge along the top of the screen.
  DropShadow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, screen, 48); }, 0, -4, 10, Color{1, 1, 1, 0.35f});
  RoundedRectPath(cr, screen, 48);
  FillLinear(cr, 0, screen.y, 0, screen.y + screen.h, Hex(0x1C2055), Hex(0x2E2470));
  cairo_save(cr);
  cairo_clip(cr);
  SoftGlow(cr, screen.CenterX(), screen.y + screen.h * 0.35, screen.w * 0.9, Hex(0x5B6BFF, 0.35f));
  // A faint diagonal reflection across the glass.
  cairo_new_path(cr);
  // The band meets the left edge between 0.28 and 0.52 of the height and the top edge between 0.75
  // and the full width.
  cairo_move_to(cr, screen.x, screen.y + screen.h * 0.28);
  cairo_line_to(cr, screen.x + screen.w * 0.75, screen.y);
  cairo_line_to(cr, screen.x + screen.w, screen.y);
  cairo_line_to(cr, screen.x, screen.y + screen.h * 0.52);
  cairo_close_path(cr);
  SetColor(cr, Color{1, 1, 1, 0.06f});
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, screen, 48);
  Outline(cr, 5, Hex(0x2A1F7A));
  cairo_new_path(cr);

  const double slotY = body.y + 80;
  RoundedRectPath(cr, Box{w / 2.0 - 80, slotY - 12, 160, 24}, 12);
  SetColor(cr, Hex(0x3A2596));
  cairo_fill(cr);
  CirclePath(cr, w / 2.0 - 125, slotY, 14);
  FillRadial(cr, w / 2.0 - 129, slotY - 4, 14, Hex(0x6A7CFF), Hex(0x26196E));
  cairo_new_path(cr);

  // At the registered size this is 1159, so the button spans 1105 to 1213, between the screen's
  // end at 1064 and the body's at 1254.
  const double homeY = body.y + body.h - 95;
  ToyCircle(cr, w / 2.0, homeY, 54, Hex(0xFFC8EC));
  RoundedRectPath(cr, Box{w / 2.0 - 18, homeY - 18, 36, 36}, 10);
  Outline(cr, 5, Hex(0xD45AA8));
  cairo_new_path(cr);
}

void DrawPlayButton(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0 - 6, r = h * 0.41;
  SoftGlow(cr, cx, cy, r * 1.22, Hex(0xFFF6A0, 0.7f));
  ToyCircle(cr, cx, cy, r, Hex(0x38D46A));
  // The triangle sits 4 pixels right of the circle's centre. The lambda is run twice, once for the
  // shadow's mask and once for the white face.
  auto triangle = [&](cairo_t* c) { PlayTrianglePath(c, cx + 4, cy, r * 0.82, r * 0.12); };
  DropShadow(cr, triangle, 0, 5, 6, Hex(0x0E7A35, 0.6f));
  triangle(cr);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

void DrawSettingsButton(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.42;
  ToyCircle(cr, cx, cy, r, Hex(0x4DA3FF));
  auto gear = [&](cairo_t* c) { GearPath(c, cx, cy, r * 0.60, r * 0.45, r * 0.19, 8); };
  DropShadow(cr, gear, 0, 4, 5, Hex(0x1257A8, 0.6f));
  gear(cr);
  // With the even-odd rule a sub-path nested in the gear's outline stays open, whichever direction
  // it was drawn in.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetColor(cr, Color::White());
  cairo_fill(cr);
  // Nothing was saved here, so the rule is put back by hand for whatever is drawn next on this
  // context.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A white glyph drawn as fat round strokes on a toy circle (back arrow, close cross).
void DrawStrokeButton(cairo_t* cr, int w, int h, Color base, Color shade, const PathFn& glyph) {
  double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.42;
  ToyCircle(cr, cx, cy, r, base);
  // Strokes the glyph itself and leaves no path behind, so the fill that DropShadow's mask adds
  // afterwards has nothing to fill. It paints with the current source: black in the mask, white on
  // the button.
  auto stroked = [&](cairo_t* c) {
    glyph(c);
    cairo_set_line_width(c, r * 0.24);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c);
  };
  DropShadow(cr, stroked, 0, 4, 5, WithAlpha(shade, 0.6f));
  SetColor(cr, Color::White());
  stroked(cr);
}

void DrawBackButton(cairo_t* cr, int w, int h) {
  // The centre and radius repeat the formulas in DrawStrokeButton; change them together or the
  // arrow drifts off its circle.
  double cx = w / 2.0, cy = h / 2.0 - 4, s = h * 0.42;
  DrawStrokeButton(cr, w, h, Hex(0xFF9F1C), Hex(0xB35A00), [=](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx + s * 0.42, cy);
    cairo_line_to(c, cx - s * 0.40, cy);
    cairo_move_to(c, cx - s * 0.02, cy - s * 0.38);
    cairo_line_to(c, cx - s * 0.42, cy);
    cairo_line_to(c, cx - s * 0.02, cy + s * 0.38);
  });
}

void DrawCloseButton(cairo_t* cr, int w, int h) {
  // 0.32 of the circle's radius, about 34 pixels at 256, is how far each arm of the cross reaches
  // in x and y. The 0.42 must match DrawStrokeButton.
  double cx = w / 2.0, cy = h / 2.0 - 4, d = h * 0.42 * 0.32;
  DrawStrokeButton(cr, w, h, Hex(0xFF5C8A), Hex(0xB0204E), [=](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx - d, cy - d);
    cairo_line_to(c, cx + d, cy + d);
    cairo_move_to(c, cx + d, cy - d);
    cairo_line_to(c, cx - d, cy + d);
  });
}

void DrawStar(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0 + h * 0.03, outer = w * 0.42, inner = outer * 0.5;
  SoftGlow(cr, cx, cy, w * 0.5, Hex(0xFFF3A0, 0.75f));
  StarPath(cr, cx, cy, outer, inner);
  // A thick round-joined stroke under the fill rounds the tips like a soft toy.
  Outline(cr, w * 0.08, Hex(0xF28C00));
  FillVertical3(cr, cy - outer, cy + outer * 0.8, Hex(0xFFF59A), Hex(0xFFD21F), Hex(0xFFA800));
  cairo_save(cr);
  // Clips to the star still current after the fill, so the smaller, shifted star of the shine
  // cannot spill over the edge.
  cairo_clip(cr);
  StarPath(cr, cx - outer * 0.05, cy - outer * 0.1, outer * 0.62, inner * 0.62);
  FillLinear(cr, 0, cy - outer * 0.7, 0, cy + outer * 0.1, Color{1, 1, 1, 0.65f}, Color{1, 1, 1, 0});
  cairo_restore(cr);
  cairo_new_path(cr);
}

// A white card with a lilac edge. The corners sit inside the 9-slice borders, so the
// panel stretches to any size and keeps its round corners.
void DrawPanel(cairo_t* cr, int w, int h) {
  // At 256 x 256 the card covers x 12 to 244 and y 8 to 240; the larger gap below holds the
  // shadow.
  const Box card{12, 8, w - 24.0, h - 24.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, card, 64); };
  DropShadow(cr, path, 0, 6, 10, Hex(0x4B2B8F, 0.35f));
  path(cr);
  FillLinear(cr, 0, card.y, 0, card.y + card.h, Hex(0xFFFFFF), Hex(0xF3EEFF));
  RoundedRectPath(cr, Box{card.x + 4, card.y + 4, card.w - 8, card.h - 8}, 60);
  Outline(cr, 7, Hex(0xC9B8FF));
  cairo_new_path(cr);
}

void DrawToggle(cairo_t* cr, int w, int h, bool on) {
  // At 256 x 128 the track is 240 x 110 at (8, 6), so r is 55 and the knob's radius 46. The knob's
  // centre is at x 193 when on and 63 when off.
  const Box pill{8, 6, w - 16.0, h - 18.0};
  double r = pill.h / 2;
  ToyShape(
      cr,
      [&](cairo_t* c, double inset) {
        // Each inset shrinks the box on all sides and the radius equally, so the inner layers stay
        // true pills.
        RoundedRectPath(c, Box{pill.x + inset, pill.y + inset, pill.w - 2 * inset, pill.h - 2 * inset},
                        r - inset);
      },
      pill, on ? Hex(0x38D46A) : Hex(0xBDB6D3));
  double knobR = r - 9;
  double knobX = on ? pill.x + pill.w - r : pill.x + r;
  double knobY = pill.CenterY();
  DropShadow(
      cr, [&](cairo_t* c) { CirclePath(c, knobX, knobY, knobR); }, 0, 4, 6, Color{0, 0, 0, 0.3f});
  CirclePath(cr, knobX, knobY, knobR);
  FillRadial(cr, knobX - knobR * 0.3, knobY - knobR * 0.4, knobR * 1.4, Color::White(), Hex(0xE9E4F5));
  cairo_new_path(cr);
  // A small mark on the free side of the track says which state this is.
  double markX = on ? pill.x + r + 6 : pill.x + pill.w - r - 6;
  cairo_new_path(cr);
  if (on) {
    cairo_move_to(cr, markX - 14, knobY + 1);
    cairo_line_to(cr, markX - 4, knobY + 11);
    cairo_line_to(cr, markX + 14, knobY - 10);
  } else {
    cairo_arc(cr, markX, knobY, 12, 0, 2 * kPi);
  }
  Outline(cr, 8, on ? Color::White() : Hex(0x8F86A8));
  cairo_new_path(cr);
}

void DrawDim(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, Hex(0x120A2E, 0.6f));
  cairo_fill(cr);
}

// A soft dusk sky with floating glow dots, behind the home screen's phone.
void DrawHomeBackground(cairo_t* cr, int w, int h) {
  const GlowSpot dots[] = {{0.15, 0.12, 0.22, 0x7DF3FF}, {0.85, 0.25, 0.30, 0xFF9CE6},
                           {0.25, 0.55, 0.18, 0xFFF3A0}, {0.80, 0.70, 0.24, 0x9CFFC8},
                           {0.40, 0.90, 0.28, 0xFFD1A6}, {0.60, 0.40, 0.15, 0xB8A6FF}};
  GlowingSky(cr, w, h, Hex(0x3B2A8C), Hex(0x7B4FD6), Hex(0xF38BC8), dots, 0.45f);
}

}  // namespace

void RegisterInterfacePictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  r.RegisterPicture("PhoneBody.png", sprites, {720, 1320}, DrawPhoneBody);
  r.RegisterPicture("PlayButton.png", sprites, {384, 384}, DrawPlayButton);
  r.RegisterPicture("SettingsButton.png", sprites, {256, 256}, DrawSettingsButton);
  r.RegisterPicture("BackButton.png", sprites, {256, 256}, DrawBackButton);
  r.RegisterPicture("CloseButton.png", sprites, {256, 256}, DrawCloseButton);
  r.RegisterPicture("Star.png", sprites, {256, 256}, DrawStar);
  // The 64-pixel corners end 76 pixels from the left and right, 72 from the top and 80 from the
  // bottom, so the borders contain them. Moving the card or enlarging its radius means checking
  // these numbers again.
  r.RegisterPicture("Panel.png", sprites, {256, 256}, DrawPanel,
                    SpriteSettings{.border = SpriteBorder{80, 84, 80, 80}});
  r.RegisterPicture("ToggleOn.png", sprites, {256, 128},
                    [](cairo_t* c, int w, int h) { DrawToggle(c, w, h, true); });
  r.RegisterPicture("ToggleOff.png", sprites, {256, 128},
                    [](cairo_t* c, int w, int h) { DrawToggle(c, w, h, false); });
  // One flat colour throughout, so a tiny picture can be stretched without visible change.
  r.RegisterPicture("DimBackground.png", sprites, {32, 32}, DrawDim,
                    SpriteSettings{.border = SpriteBorder{8, 8, 8, 8}});
  // Registered as a plain texture under its own label, unlike the sprites above.
  r.RegisterTexture("HomeBackground.png", {"Textures"}, {540, 960}, DrawHomeBackground);
}

}  // namespace content::art
