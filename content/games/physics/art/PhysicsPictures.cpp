/*
 * Paints the physics toys' pictures with cairo and hands them to the asset registry under the
 * addresses the templates look up. RegisterPhysicsPictures builds the shared label and nine-slice
 * settings, then calls one helper per toy group and adds the four frame panels itself. The helpers
 * pair an address and a pixel size with a drawing function or closure; closures carry their
 * colours and emoji by value because they outlive the call that made them. The drawing functions
 * keep no state between calls and use no random numbers, so order matters only inside a picture,
 * where later shapes cover earlier ones.
 */
#include "content/games/physics/art/PhysicsPictures.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/EmojiHalo.h"
#include "content/art/Paint.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/physics/PhysicsArtList.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;
namespace list = content::games::physics;

constexpr double kPi = 3.14159265358979323846;
// Backgrounds are laid out on 432 x 576 and baked as 720 x 960 textures: on a 540 x 960
// screen, the one the toy is tuned for, the template shows them at one texel a pixel (which
// the rasteriser shades fastest, point-sampled); at 3:4 they cover screens up to that shape.
constexpr int kBackdropW = 432, kBackdropH = 576;
// Both sides are the layout times the same 5/3 (432 to 720, 576 to 960). Keep the two ratios equal
// if either size changes, or circles and stars will come out stretched.
constexpr int kBackdropTextureW = 720, kBackdropTextureH = 960;

// An emoji with a soft drop shadow, so it reads on any background.
bake::DrawPicture Emoji(char32_t codepoint, double scale = 0.86, double turnDegrees = 0) {
  // Everything is captured by value, because the closure is returned and used after the parameters
  // are gone.
  return [=](cairo_t* cr, int w, int h) {
    // Only the height sets the size, which suits the square pictures this is registered for: 160
    // high at scale 0.86 gives an emoji of 137.6.
    double size = h * scale;
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, turnDegrees * kPi / 180);
    // The shadow is cast by a plain disc rather than by the emoji's own shape. Its offset
    // arguments are zero because the disc's centre is already moved down by 6% of the size.
    DropShadow(
        cr, [&](cairo_t* c) { CirclePath(c, 0, size * 0.06, size * 0.4); }, 0, 0, size * 0.08,
        Color{0, 0, 0, 0.22f});
    // The origin now lies at the picture's centre, so the emoji is drawn at 0, 0 and turns about
    // its own middle.
    EmojiFont::Shared().Draw(cr, codepoint, 0, 0, size);
    cairo_restore(cr);
  };
}

// --- the ball pit ------------------------------------------------------------------------

// A beach ball: six coloured segments round a white cap, with a shine.
void DrawBeachBall(cairo_t* cr, int w, int h) {
  // At 160 pixels the radius is 73.6, which leaves about 6 pixels around the ball for the blurred
  // shadow.
  double cx = w / 2.0, cy = h / 2.0, r = h * 0.46;
  DropShadow(
      cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 0, 3, 5, Color{0, 0, 0, 0.3f});
  const std::uint32_t segments[6] = {0xFF4D5E, 0xFFFFFF, 0xFFC21F, 0xFFFFFF, 0x2E9BFF, 0xFFFFFF};
  // Each wedge spans 60 degrees. Taking off kPi / 2 starts the first one at the top, so segment 0
  // runs from -90 to -30 degrees, clockwise because cairo's y axis points down.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, i * kPi / 3 - kPi / 2, (i + 1) * kPi / 3 - kPi / 2);
    cairo_close_path(cr);
    SetColor(cr, Hex(segments[i]));
    cairo_fill(cr);
  }
  CirclePath(cr, cx, cy, r * 0.16);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx + r * 0.3, cy + r * 0.35, r * 1.3, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.28f});
  // cairo_fill drops the path itself. After the gradient and outline helpers it is dropped by
  // hand, so no leftover outline can join the next shape.
  cairo_new_path(cr);
  EllipsePath(cr, cx - r * 0.3, cy - r * 0.45, r * 0.36, r * 0.2);
  FillLinear(cr, 0, cy - r * 0.65, 0, cy - r * 0.25, Color{1, 1, 1, 0.85f}, Color{1, 1, 1, 0.1f});
  cairo_new_path(cr);
  CirclePath(cr, cx, cy, r);
  Outline(cr, 2.5, Color{0, 0, 0, 0.18f});
  cairo_new_path(cr);
}

// A glossy rubber ball with a bright star on it.
void DrawStarBall(cairo_t* cr, int w, int h, Color base) {
  // The same radius as the beach ball, so the looks can be swapped without the ball seeming to
  // change size.
  double cx = w / 2.0, cy = h / 2.0, r = h * 0.46;
  ToyCircle(cr, cx, cy, r, base);
  StarPath(cr, cx, cy + r * 0.05, r * 0.5, r * 0.22, 5, 0);
  SetColor(cr, Color{1, 1, 1, 0.92f});
  cairo_fill(cr);
}

// A candy-striped plank with rounded ends: the slopes the balls roll down.
void DrawSlope(cairo_t* cr, int w, int h, Color base, Color stripe) {
  // A 520 x 72 picture gives a plank of 512 x 62, with 4 pixels free above and 6 below. Half its
  // height, 31, as the corner radius makes the ends full half circles.
  const Box plank{4, 4, w - 8.0, h - 10.0};
  ToyRoundedRect(cr, plank, plank.h / 2, base);
  cairo_save(cr);
  // The clip is the plank shrunk by 4 on all sides with the radius reduced by 4 as well, so the
  // stripes follow the rounded ends and leave a rim of the base colour.
  RoundedRectPath(cr, Box{plank.x + 4, plank.y + 4, plank.w - 8, plank.h - 8}, plank.h / 2 - 4);
  cairo_clip(cr);
  // For a 62-high plank the stripes are 31 wide, lean 37.2 to the right and repeat every 74.4, so
  // they never overlap. Starting one plank height before the left edge and ending one after the
  // right keeps both ends striped despite the lean.
  for (double x = -plank.h; x < w + plank.h; x += plank.h * 1.2) {
    cairo_move_to(cr, x, plank.y + plank.h);
    cairo_line_to(cr, x + plank.h * 0.5, plank.y + plank.h);
    cairo_line_to(cr, x + plank.h * 1.1, plank.y);
    cairo_line_to(cr, x + plank.h * 0.6, plank.y);
    cairo_close_path(cr);
  }
  // All the stripes are in one path by now and are filled in a single pass. The restore below also
  // lifts the clip.
  SetColor(cr, WithAlpha(stripe, 0.55f));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A playroom: a soft wall with polka dots and a rainbow rug along the floor.
void DrawPlayroom(cairo_t* cr, int w, int h) {
  const GlowSpot spots[] = {
      {0.2, 0.15, 0.5, 0xFFFFFF}, {0.85, 0.45, 0.45, 0xFFE3F4}, {0.3, 0.7, 0.5, 0xE0F4FF}};
  GlowingSky(cr, w, h, Hex(0xC8F0FF), Hex(0xE8F7FF), Hex(0xFFF2DA), spots, 0.8f);
  for (int row = 0; row < 14; ++row)
    for (int col = 0; col < 9; ++col) {
      // Odd rows shift by half a step, which staggers the dots. On the 432-wide layout the step is
      // 54, so nine columns run from 0 to 432 on even rows; the ninth dot of an odd row, at 459,
      // falls outside the picture. The lowest rows are covered by the rug painted afterwards.
      double x = (col + (row % 2) * 0.5) * w / 8.0, y = row * h / 13.0;
      CirclePath(cr, x, y, w * 0.018);
      SetColor(cr, Color{1, 1, 1, 0.55f});
      cairo_fill(cr);
    }
  // The floor begins where the floor wall's face is: 1.3 units above the bottom.
  double floor = h - h * 1.3 / 15.36;
  const std::uint32_t rug[5] = {0xFF6B8B, 0xFFB443, 0xFFE55C, 0x6BDB8B, 0x5BB8FF};
  // On the 576-high layout the floor starts at 527.25, so the 48.75 below it split into five bands
  // of 9.75.
  double band = (h - floor) / 5;
  for (int i = 0; i < 5; ++i) {
    // The extra pixel lets each band run under the next one, so no line of wall shows through at
    // the fractional edges. The last band's extra falls below the picture.
    cairo_rectangle(cr, 0, floor + i * band, w, band + 1);
    SetColor(cr, Hex(rug[i]));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, floor - 3, w, 6);
  SetColor(cr, Color{1, 1, 1, 0.8f});
  cairo_fill(cr);
}

// --- the swarms ------------------------------------------------------------------------

void DrawHills(cairo_t* cr, int w, int h, double top, Color near, Color far) {
  // The crest height is a fraction of the picture measured from the top, so a smaller value means
  // a higher hill. The curve cannot rise above its highest control point, top - 0.08, which is
  // where the gradient starts: for 0.72 that is 0.64 of the height.
  cairo_move_to(cr, 0, h * top);
  cairo_curve_to(cr, w * 0.3, h * (top - 0.08), w * 0.6, h * (top + 0.04), w, h * (top - 0.05));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  FillVertical3(cr, h * (top - 0.08), h, far, near, Darker(near, 0.1f));
  cairo_new_path(cr);
}

// The petals sit at distance r with radius 0.75 r, so a flower reaches 1.75 r from its centre.
// Neighbouring petals overlap but leave a small hole in the middle; the yellow disc must come last
// to close it.
void DrawFlower(cairo_t* cr, double x, double y, double r, Color petal) {
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * kPi / 5;
    CirclePath(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75);
    SetColor(cr, petal);
    cairo_fill(cr);
  }
  CirclePath(cr, x, y, r * 0.6);
  SetColor(cr, Hex(0xFFD23F));
  cairo_fill(cr);
}

void DrawMeadow(cairo_t* cr, int w, int h) {
  const GlowSpot spots[] = {{0.8, 0.12, 0.35, 0xFFF6B0}, {0.2, 0.3, 0.4, 0xFFFFFF}};
  GlowingSky(cr, w, h, Hex(0x7FD3FF), Hex(0xBDEBFF), Hex(0xE8FFF0), spots, 0.9f);
  // The sun's disc repeats the position of the first glow spot above, 0.8 and 0.12. Move both
  // together, or the glow will no longer surround the sun.
  CirclePath(cr, w * 0.8, h * 0.12, w * 0.09);
  FillRadial(cr, w * 0.8, h * 0.12, w * 0.09, Hex(0xFFFBD0), Hex(0xFFD23F));
  cairo_new_path(cr);
  // Painted from back to front: the higher, paler hill first, then the lower one over its foot.
  DrawHills(cr, w, h, 0.72, Hex(0x7ED957), Hex(0xB8F08A));
  DrawHills(cr, w, h, 0.84, Hex(0x4FC23F), Hex(0x8BE06A));
  const std::uint32_t petals[4] = {0xFF7BAC, 0xFFFFFF, 0xC38BFF, 0xFF9F4A};
  for (int i = 0; i < 14; ++i) {
    // The fractional part of i * 0.37 scatters the flowers while giving the same picture on every
    // bake. For i = 3, x is 0.11 of the width, and (21 % 10) = 1 puts y at 0.815 of the height.
    // The heights stay between 0.8 and 0.935, on the front hill's side of the picture.
    double x = (i * 0.37 - std::floor(i * 0.37)) * w, y = h * (0.8 + 0.15 * ((i * 7) % 10) / 10.0);
    DrawFlower(cr, x, y, w * 0.018, Hex(petals[i % 4]));
  }
}

void DrawSea(cairo_t* cr, int w, int h) {
  const GlowSpot spots[] = {{0.5, 0.0, 0.7, 0xE0FFFF}, {0.2, 0.5, 0.4, 0x7FE0FF}};
  GlowingSky(cr, w, h, Hex(0x6FE0F5), Hex(0x2AA8E0), Hex(0x1565B5), spots, 0.6f);
  for (int i = 0; i < 5; ++i) {  // light rays from the surface
    // A ray is 0.08 of the width at the surface and 0.15 at its lower end, drifting right as it
    // goes down. Its gradient reaches zero at the same 0.7 of the height where the shape ends, so
    // no cut edge shows.
    double x = w * (0.1 + 0.22 * i);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + w * 0.08, 0);
    cairo_line_to(cr, x + w * 0.2, h * 0.7);
    cairo_line_to(cr, x + w * 0.05, h * 0.7);
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, 0, h * 0.7, Color{1, 1, 1, 0.18f}, Color{1, 1, 1, 0});
    cairo_new_path(cr);
  }
  // The hill shape serves as the sea bed here, in sand colours.
  DrawHills(cr, w, h, 0.9, Hex(0xF5D99A), Hex(0xFFEBB8));
  const std::uint32_t weed[3] = {0x2FCF7A, 0x1FAF6A, 0x6FE08A};
  for (int i = 0; i < 7; ++i) {
    // The roots at 0.93 lie below the sand's top edge, so no weed floats. The tops cycle through
    // 0.72, 0.76 and 0.80 of the height, and the two control points pull to opposite sides to give
    // the stem its S shape.
    double x = w * (0.06 + 0.145 * i), base = h * 0.93, top = h * (0.72 + 0.04 * (i % 3));
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x - w * 0.05, base - (base - top) * 0.4, x + w * 0.05, base - (base - top) * 0.7, x,
                   top);
    cairo_set_line_width(cr, w * 0.022);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(weed[i % 3]));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 18; ++i) {
    // Two different steps for x and y keep the bubbles from lining up along one diagonal. The
    // factor 0.85 holds their centres above the sea bed's lower part.
    double x = w * ((i * 0.61) - std::floor(i * 0.61)), y = h * ((i * 0.37) - std::floor(i * 0.37)) * 0.85;
    CirclePath(cr, x, y, w * (0.008 + 0.004 * (i % 3)));
    Outline(cr, 1.5, Color{1, 1, 1, 0.6f});
    cairo_new_path(cr);
  }
}

void DrawGarden(cairo_t* cr, int w, int h) {
  const GlowSpot spots[] = {{0.5, 0.2, 0.5, 0xFFF0C0}, {0.15, 0.55, 0.35, 0xFFD0F0}};
  GlowingSky(cr, w, h, Hex(0xFFB8D9), Hex(0xFFD9C2), Hex(0xFFF4D6), spots, 0.8f);
  DrawHills(cr, w, h, 0.78, Hex(0x8EDB6A), Hex(0xC4F29A));
  const std::uint32_t petals[3] = {0xFF5C8A, 0xB45CFF, 0xFFFFFF};
  for (int i = 0; i < 9; ++i) {
    // Height and petal colour both follow i % 3, so flowers of one colour share one height: the
    // first colour is the tallest, at 0.8.
    double x = w * (0.05 + 0.11 * i), base = h * 0.97, top = h * (0.8 + 0.04 * (i % 3));
    cairo_move_to(cr, x, base);
    cairo_line_to(cr, x, top);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Hex(0x3FAF3F));
    cairo_stroke(cr);
    // The flower comes after its stalk so that the head hides the stalk's upper end.
    DrawFlower(cr, x, top, w * 0.025, Hex(petals[i % 3]));
  }
}

// The swarm's leader: a big copy of the swarm's emoji in a soft glow.
bake::DrawPicture Leader(char32_t member, Color glow) {
  return [=](cairo_t* cr, int w, int h) { EmojiOnHalo(cr, w, h, member, 0.7, WithAlpha(glow, 0.7f)); };
}

// A tab: a glossy button in the variant's colour with its creature on it.
bake::DrawPicture Tab(char32_t member, Color base) {
  return [=](cairo_t* cr, int w, int h) {
    // The button and its emoji share a centre raised by 3 pixels. At 224 pixels that leaves about
    // 14 free below the disc and 8 above.
    ToyCircle(cr, w / 2.0, h / 2.0 - 3, h * 0.45, base);
    EmojiFont::Shared().Draw(cr, member, w / 2.0, h / 2.0 - 3, h * 0.55);
  };
}

// The bar under the tabs, in the variant's colours.
void DrawBottomPanel(cairo_t* cr, int w, int h, Color light, Color deep) {
  const Box bar{6, 8, w - 12.0, h - 14.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, bar, 56); };
  // The shadow is shifted up, opposite to the upper panel's, and the bar leaves 8 pixels above
  // against 6 below to give it room.
  DropShadow(cr, path, 0, -3, 6, WithAlpha(Darker(deep, 0.5f), 0.4f));
  path(cr);
  FillLinear(cr, 0, bar.y, 0, bar.y + bar.h, Lighter(light, 0.3f), deep);
  cairo_new_path(cr);
  // Insetting by 3 and taking 3 off the radius keeps the white line parallel to the bar's edge
  // round the corners.
  RoundedRectPath(cr, Box{bar.x + 3, bar.y + 3, bar.w - 6, bar.h - 6}, 53);
  Outline(cr, 4, Color{1, 1, 1, 0.7f});
  cairo_new_path(cr);
}

// The frame's upper panel while a physics toy runs; drawn light because the frame tints
// its panel with its own colour.
void DrawUpperPanel(cairo_t* cr, int w, int h, Color light, Color deep) {
  // The bar keeps 10 pixels free below for its downward shadow and only 4 above. With radius 48
  // the corners end within 58 pixels of the picture's sides, inside the 60-pixel slice borders, so
  // stretching does not bend them.
  const Box bar{6, 4, w - 12.0, h - 14.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, bar, 48); };
  DropShadow(cr, path, 0, 4, 6, WithAlpha(Darker(deep, 0.5f), 0.45f));
  path(cr);
  FillLinear(cr, 0, bar.y, 0, bar.y + bar.h, light, deep);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h * 0.45);
  FillLinear(cr, 0, bar.y, 0, bar.y + bar.h * 0.45, Color{1, 1, 1, 0.4f}, Color{1, 1, 1, 0.05f});
  cairo_new_path(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, Box{bar.x + 3, bar.y + 3, bar.w - 6, bar.h - 6}, 45);
  Outline(cr, 4, Color{1, 1, 1, 0.6f});
  cairo_new_path(cr);
}

// --- birds and rockets -------------------------------------------------------------------

void DrawCloud(cairo_t* cr, double x, double y, double s) {
  // x and y are the centre of the left puff, not of the cloud, which reaches from x - 0.5 s to x +
  // 1.6 s. The three discs and the flat base form one path, with a new sub-path before each piece
  // so that no line joins them. One fill for all keeps the slightly transparent white even where
  // they overlap.
  cairo_new_path(cr);
  cairo_arc(cr, x, y, s * 0.5, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s * 0.55, y - s * 0.2, s * 0.6, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + s * 1.15, y, s * 0.45, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, x, y - s * 0.1, s * 1.15, s * 0.55);
  SetColor(cr, Color{1, 1, 1, 0.92f});
  cairo_fill(cr);
}

void DrawSky(cairo_t* cr, int w, int h) {
  const GlowSpot spots[] = {{0.15, 0.12, 0.45, 0xFFF6C0}, {0.7, 0.4, 0.4, 0xFFFFFF}};
  GlowingSky(cr, w, h, Hex(0x5BC0FF), Hex(0xA6E1FF), Hex(0xE2F7FF), spots, 0.8f);
  // As in the meadow, the sun sits on the first glow spot's position, so the two must move
  // together.
  CirclePath(cr, w * 0.15, h * 0.12, w * 0.08);
  FillRadial(cr, w * 0.15, h * 0.12, w * 0.08, Hex(0xFFFBD0), Hex(0xFFC83F));
  cairo_new_path(cr);
  DrawCloud(cr, w * 0.55, h * 0.16, w * 0.14);
  DrawCloud(cr, w * 0.1, h * 0.38, w * 0.1);
  DrawCloud(cr, w * 0.65, h * 0.55, w * 0.12);
  DrawHills(cr, w, h, 0.88, Hex(0x6FD94F), Hex(0xA8F07A));
}

void DrawNight(cairo_t* cr, int w, int h) {
  const GlowSpot spots[] = {{0.8, 0.15, 0.4, 0x8F7BFF}, {0.2, 0.6, 0.5, 0x3F5FDF}};
  GlowingSky(cr, w, h, Hex(0x141B5E), Hex(0x2A2F8F), Hex(0x4B3FA8), spots, 0.5f);
  for (int i = 0; i < 60; ++i) {
    // The same fractional-part scatter as the meadow's flowers, here over the whole picture. The
    // sizes cycle through 0.8, 1.3, 1.8 and 2.3, each drawn as a glow three times as wide.
    double x = w * ((i * 0.618) - std::floor(i * 0.618)), y = h * ((i * 0.377) - std::floor(i * 0.377));
    double r = 0.8 + (i % 4) * 0.5;
    SoftGlow(cr, x, y, r * 3, Color{1, 1, 0.9f, 0.8f});
  }
  CirclePath(cr, w * 0.8, h * 0.15, w * 0.085);
  // The gradient's centre lies slightly up and left of the disc's, which shades the far side and
  // makes the moon look round. The planet below is shaded the same way.
  FillRadial(cr, w * 0.78, h * 0.14, w * 0.085, Hex(0xFFFFF0), Hex(0xFFE9A0));
  cairo_new_path(cr);
  CirclePath(cr, w * 0.18, h * 0.8, w * 0.07);
  FillRadial(cr, w * 0.16, h * 0.78, w * 0.07, Hex(0xFFB3D9), Hex(0xE0508F));
  cairo_new_path(cr);
  EllipsePath(cr, w * 0.18, h * 0.8, w * 0.12, w * 0.025);
  Outline(cr, 3, Hex(0xFFE0F0, 0.8f));
  cairo_new_path(cr);
}

// A toy rocket pointing up: a glossy body, a round window, fins and a flame.
void DrawRocket(cairo_t* cr, int w, int h, Color body, Color fins) {
  // Worked out for the registered 160 x 256 picture: the body runs from about 10 to 189, and half
  // is 41.6. The parts are painted from back to front, flame, glow, fins and then body, so the
  // body hides where the others join it.
  double cx = w / 2.0, top = h * 0.04, bottom = h * 0.74, half = w * 0.26;
  // Flame under the body.
  cairo_move_to(cr, cx - half * 0.55, bottom - 4);
  cairo_curve_to(cr, cx - half * 0.5, h * 0.88, cx - half * 0.1, h * 0.95, cx, h * 0.99);
  cairo_curve_to(cr, cx + half * 0.1, h * 0.95, cx + half * 0.5, h * 0.88, cx + half * 0.55, bottom - 4);
  cairo_close_path(cr);
  FillLinear(cr, 0, bottom, 0, h, Hex(0xFFFBD0), Hex(0xFF8A00, 0.85f));
  cairo_new_path(cr);
  SoftGlow(cr, cx, bottom + h * 0.08, half * 0.9, Hex(0xFFE070, 0.8f));
  // The sign mirrors one fin to both sides. Its inner edge, at 0.6 of half, lies under the body,
  // and its tip at 1.6 of half stays about 13 pixels from the picture's side. The gradient starts
  // at the centre line and runs outwards, so both fins are lightest near the body.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, cx + side * half * 0.6, bottom - h * 0.2);
    cairo_curve_to(cr, cx + side * half * 1.5, bottom - h * 0.1, cx + side * half * 1.6, bottom,
                   cx + side * half * 1.6, bottom + h * 0.04);
    cairo_line_to(cr, cx + side * half * 0.6, bottom - h * 0.02);
    cairo_close_path(cr);
    FillLinear(cr, cx, 0, cx + side * half * 1.6, 0, Lighter(fins, 0.3f), fins);
    cairo_new_path(cr);
  }
  // Kept as a function because the same outline is needed twice, once for the shadow and once for
  // the fill.
  auto bodyPath = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx, top);
    cairo_curve_to(c, cx + half * 1.2, top + h * 0.18, cx + half, bottom - h * 0.1, cx + half * 0.7, bottom);
    cairo_line_to(c, cx - half * 0.7, bottom);
    cairo_curve_to(c, cx - half, bottom - h * 0.1, cx - half * 1.2, top + h * 0.18, cx, top);
    cairo_close_path(c);
  };
  DropShadow(cr, bodyPath, 0, 2, 4, Color{0, 0, 0, 0.35f});
  bodyPath(cr);
  FillLinear(cr, cx - half, 0, cx + half, 0, Lighter(body, 0.45f), Darker(body, 0.15f));
  cairo_new_path(cr);
  Outline(cr, 3, Darker(body, 0.3f));
  cairo_new_path(cr);
  CirclePath(cr, cx, h * 0.33, half * 0.5);
  SetColor(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
  // The glass is smaller than the white disc beneath it, which leaves a window frame of 0.12 of
  // half, about 5 pixels.
  CirclePath(cr, cx, h * 0.33, half * 0.38);
  FillRadial(cr, cx - half * 0.12, h * 0.31, half * 0.4, Hex(0xBDF4FF), Hex(0x2F8FE0));
  cairo_new_path(cr);
  EllipsePath(cr, cx - half * 0.35, h * 0.2, half * 0.14, h * 0.08);
  SetColor(cr, Color{1, 1, 1, 0.5f});
  cairo_fill(cr);
}

// A soft white spark: tinted by the explosion's colour.
void DrawSpark(cairo_t* cr, int w, int h) {
  SoftGlow(cr, w / 2.0, h / 2.0, w * 0.5, Color{1, 1, 1, 0.9f});
  StarPath(cr, w / 2.0, h / 2.0, w * 0.36, w * 0.1, 4, 0);
  SetColor(cr, Color{1, 1, 1, 1});
  cairo_fill(cr);
}

void RegisterBallPit(bake::AssetRegistry& r, const bake::Labels& sprites) {
  // Every look fills the same 150-pixel circle, the size of the ball's collider.
  const char32_t emojiBalls[4] = {U'\U000026BD', U'\U0001F3C0', U'\U0001F3D0', U'\U000026BE'};
  // The scale is raised from the default 0.86 to 0.97 so that the emojis come out close to the
  // size of the hand-drawn balls.
  for (int i = 0; i < 4; ++i)
    r.RegisterPicture(list::BallAddress(i), sprites, {160, 160}, Emoji(emojiBalls[i], 0.97));
  // Looks 4 to 7 are drawn rather than taken from the emoji font. Together with the loop above
  // they cover indices 0 to 7, the eight that kBallLooks promises; raising that count calls for
  // another registration here.
  r.RegisterPicture(list::BallAddress(4), sprites, {160, 160},
                    [](cairo_t* c, int w, int h) { DrawStarBall(c, w, h, Hex(0x38D46A)); });
  r.RegisterPicture(list::BallAddress(5), sprites, {160, 160}, DrawBeachBall);
  r.RegisterPicture(list::BallAddress(6), sprites, {160, 160},
                    [](cairo_t* c, int w, int h) { DrawStarBall(c, w, h, Hex(0xFF5CC8)); });
  r.RegisterPicture(list::BallAddress(7), sprites, {160, 160},
                    [](cairo_t* c, int w, int h) { DrawStarBall(c, w, h, Hex(0x7A6BFF)); });
  r.RegisterPicture("PhysicsSlope_Pink.png", sprites, {520, 72},
                    [](cairo_t* c, int w, int h) { DrawSlope(c, w, h, Hex(0xFF7BAC), Hex(0xFFFFFF)); });
  r.RegisterPicture("PhysicsSlope_Blue.png", sprites, {520, 72},
                    [](cairo_t* c, int w, int h) { DrawSlope(c, w, h, Hex(0x4DA3FF), Hex(0xFFFFFF)); });
}

void RegisterBackdrops(bake::AssetRegistry& r) {
  const bake::PictureSize size{kBackdropTextureW, kBackdropTextureH};
  // The drawings keep their 432 x 576 layout (strokes and stars in its pixels), scaled up.
  auto laidOut = [](void (*draw)(cairo_t*, int, int)) {
    // Only the function pointer is captured, by value, so the closure does not depend on this
    // helper staying alive.
    return [draw](cairo_t* c, int w, int h) {
      cairo_scale(c, static_cast<double>(w) / kBackdropW, static_cast<double>(h) / kBackdropH);
      // The drawing is told the layout size, not the texture size, because the scale above already
      // enlarges it. Passing w and h would apply the factor of 5/3 twice.
      draw(c, kBackdropW, kBackdropH);
    };
  };
  const bake::Labels textures = {"Textures"};
  r.RegisterTexture("PhysicsBallsBackground.png", textures, size, laidOut(DrawPlayroom));
  r.RegisterTexture("SwarmBeesBackground.png", textures, size, laidOut(DrawMeadow));
  r.RegisterTexture("SwarmFishBackground.png", textures, size, laidOut(DrawSea));
  r.RegisterTexture("SwarmButterfliesBackground.png", textures, size, laidOut(DrawGarden));
  r.RegisterTexture("BirdsBackground.png", textures, size, laidOut(DrawSky));
  r.RegisterTexture("RocketBackground.png", textures, size, laidOut(DrawNight));
}

void RegisterSwarms(bake::AssetRegistry& r, const bake::Labels& sprites, const SpriteSettings& bar) {
  for (const list::SwarmVariant& v : list::SwarmVariants()) {
    // Both colours belong to this turn of the loop, so the closures below copy them instead of
    // referring to them.
    Color light = Hex(v.light), deep = Hex(v.deep);
    r.RegisterPicture(list::SwarmPicture(v, "Member"), sprites, {96, 96}, Emoji(v.member, 0.9));
    r.RegisterPicture(list::SwarmPicture(v, "Leader"), sprites, {192, 192}, Leader(v.member, light));
    r.RegisterPicture(list::SwarmPicture(v, "Tab"), sprites, {224, 224}, Tab(v.member, deep));
    r.RegisterPicture(
        list::SwarmPicture(v, "BottomPanel"), sprites, {256, 160},
        [=](cairo_t* c, int w, int h) { DrawBottomPanel(c, w, h, light, deep); }, bar);
    r.RegisterPicture(
        list::SwarmPicture(v, "UpperPanel"), sprites, {256, 160},
        [=](cairo_t* c, int w, int h) {
          // Lightened before drawing, as the frame lays its own colour over this panel. The bottom
          // panel above takes its colours unchanged.
          DrawUpperPanel(c, w, h, Lighter(light, 0.5f), Lighter(deep, 0.55f));
        },
        bar);
  }
  r.RegisterPicture("SwarmCircle.png", sprites, {256, 256}, [](cairo_t* c, int w, int h) {
    // The one-pixel margin keeps the disc's smoothed edge from being cut off at the picture's
    // sides.
    CirclePath(c, w / 2.0, h / 2.0, w / 2.0 - 1);
    SetColor(c, Color::White());
    cairo_fill(c);
  });
}

void RegisterBirdsAndRockets(bake::AssetRegistry& r, const bake::Labels& sprites) {
  // Sized by the shared count: an extra entry will not compile, but raising the count without
  // adding an emoji silently leaves a zero codepoint at the end.
  const char32_t birds[list::kBirdLooks] = {U'\U0001F426', U'\U0001F424', U'\U0001F99C',
                                            U'\U0001F427', U'\U0001F989', U'\U0001F986'};
  for (int i = 0; i < list::kBirdLooks; ++i)
    r.RegisterPicture(list::BirdAddress(i), sprites, {160, 160}, Emoji(birds[i], 0.92));
  r.RegisterPicture("BirdFeather.png", sprites, {64, 64}, Emoji(U'\U0001FAB6', 0.9));
  r.RegisterPicture("PhysicsSpark.png", sprites, {64, 64}, DrawSpark);
  // Body and fin colours are paired by index, so both lists must grow together with kRocketLooks;
  // a missing entry would become 0, which is black.
  const std::uint32_t bodies[list::kRocketLooks] = {0xFF4D5E, 0x4DA3FF, 0xFFC21F, 0x38D46A};
  const std::uint32_t fins[list::kRocketLooks] = {0x4DA3FF, 0xFF9F1C, 0xB45CFF, 0xFF5CC8};
  for (int i = 0; i < list::kRocketLooks; ++i)
    r.RegisterPicture(list::RocketAddress(i), sprites, {160, 256},
                      [=](cairo_t* c, int w, int h) { DrawRocket(c, w, h, Hex(bodies[i]), Hex(fins[i])); });
}

}  // namespace

void RegisterPhysicsPictures(bake::AssetRegistry& r) {
  const bake::Labels sprites = {"Sprites"};
  // Fixed borders of 60 leave a middle of 136 x 40 in a 256 x 160 panel; only that part and the
  // strips beside it stretch, while the corners keep their shape. The swarm panels share these
  // settings.
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  RegisterBallPit(r, sprites);
  RegisterBackdrops(r);
  RegisterSwarms(r, sprites, bar);
  RegisterBirdsAndRockets(r, sprites);
  const std::pair<const char*, std::pair<std::uint32_t, std::uint32_t>> panels[] = {
      {"UpperPanel_PhysicsBalls.png", {0xC8FFB8, 0x3FBF3F}},
      {"UpperPanel_Swarm.png", {0xFFF6B0, 0xFFB000}},
      {"UpperPanel_Birds.png", {0xD8F2FF, 0x3A9BF0}},
      {"UpperPanel_Rocket.png", {0xB8C6FF, 0x3B3FC0}}};
  // One upper panel per game, drawn and lightened like the swarm variants' own. The swarm game has
  // this general one in addition to those RegisterSwarms adds for its variants.
  for (const auto& [address, colours] : panels) {
    Color light = Hex(colours.first), deep = Hex(colours.second);
    r.RegisterPicture(
        address, sprites, {256, 160},
        [=](cairo_t* c, int w, int h) {
          DrawUpperPanel(c, w, h, Lighter(light, 0.5f), Lighter(deep, 0.55f));
        },
        bar);
  }
}

}  // namespace content::art
