#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/popping/PoppingArtList.h"
#include "content/games/popping/art/PoppingPaint.h"
#include "content/games/popping/art/PoppingPictures.h"

namespace content::art::popping {
namespace {

using content::bake::SpriteSettings;
constexpr int kCreaturePicture = 200, kBubblePicture = 330;  // pixels, both at the game density
using engine::Color;
namespace list = content::games::popping;

// A chubby five-armed starfish with a happy face and little dots, in `base`.
void DrawStarfish(cairo_t* cr, int w, int h, Color base) {
  // At 200 by 200 the centre is (100, 106) and r is 88. The face and the dots are placed from
  // these values, so they move with the body.
  const double cx = w / 2.0, cy = h / 2.0 + h * 0.03, r = w * 0.44;
  auto body = [&](cairo_t* c) { StarPath(c, cx, cy, r, r * 0.5, 5, 0); };
  DropShadow(cr, body, 0, h * 0.02, h * 0.03, WithAlpha(Darker(base, 0.6f), 0.5f));
  body(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The fill that follows covers the inner half of this stroke. At width 200 that leaves 9 of the
  // 18 pixels as a darker rim outside the star.
  Outline(cr, w * 0.09, Darker(base, 0.12f));  // fat round joins make the arms chubby
  FillRadial(cr, cx - r * 0.25, cy - r * 0.3, r * 1.2, Lighter(base, 0.45f), base);
  cairo_new_path(cr);
  // Dots along each arm.
  for (int arm = 0; arm < 5; ++arm) {
    // Starts straight up and turns 72 degrees for each arm, which has to match the direction of
    // the arms in StarPath. For arm 0 the inner dot lies 0.45 * 88, about 40 pixels, above the
    // centre.
    const double a = -kPi / 2 + arm * 2 * kPi / 5;
    for (double f : {0.45, 0.68}) {
      CirclePath(cr, cx + std::cos(a) * r * f, cy + std::sin(a) * r * f, w * 0.022);
      SetColor(cr, Lighter(base, 0.6f));
      cairo_fill(cr);
    }
  }
  // Face.
  for (double side : {-1.0, 1.0}) {
    CirclePath(cr, cx + side * r * 0.16, cy - r * 0.04, w * 0.045);
    SetColor(cr, Hex(0x3A2340));
    cairo_fill(cr);
    // The glint's offset is not multiplied by side, so both eyes catch the light from the same
    // upper right instead of mirroring each other.
    CirclePath(cr, cx + side * r * 0.16 + w * 0.012, cy - r * 0.04 - w * 0.015, w * 0.015);
    SetColor(cr, Color::White());
    cairo_fill(cr);
    CirclePath(cr, cx + side * r * 0.3, cy + r * 0.1, w * 0.03);
    SetColor(cr, Hex(0xFF6F91, 0.6f));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // With y pointing down, 0.15 to 0.85 pi is the lower part of the circle, so the mouth curves
  // into a smile.
  cairo_arc(cr, cx, cy + r * 0.06, r * 0.12, 0.15 * kPi, 0.85 * kPi);
  cairo_set_line_width(cr, w * 0.02);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Hex(0x3A2340));
  cairo_stroke(cr);
}

// The remainder wraps large looks: with five looks, look 7 takes entry 2. look must not be
// negative. If kCreatureLooks grows, the table needs a colour for each new look, because missing
// entries are filled with 0.
Color StarfishColour(int look) {
  static const std::uint32_t kColours[list::kCreatureLooks] = {0xFF9A3C, 0xFF5C8A, 0xFFD23F, 0xA56BFF, 0x3FC1FF};
  return Hex(kColours[look % list::kCreatureLooks]);
}

// kind indexes the creature list directly and must be within it. An emoji of 0 marks the starfish;
// other creatures pass through TintedEmoji, where a tint of 0 keeps the emoji's own colours.
void DrawCreature(cairo_t* cr, int w, int h, int kind, int look) {
  const list::Creature& c = list::Creatures()[static_cast<size_t>(kind)];
  if (c.emoji == 0) return DrawStarfish(cr, w, h, StarfishColour(look));
  TintedEmoji(cr, c.emoji, w / 2.0, h / 2.0, h * 0.9, list::CreatureLookTint(look));
}

void DrawJellyBubble(cairo_t* cr, int w, int h) {
  GlassSphere(cr, w / 2.0, h / 2.0, w * 0.46, Hex(0x9FF0FF), Hex(0xC89BFF));
}

// The creature as the jelly shows it until the pop: its picture centred under the bubble,
// at the size the two have in the world (the same pixels a unit).
// The hue tint can leave faint pixels brighter than their alpha allows, which the saved
// picture clamps; composited as they are they would wrap round under the bubble's gloss.
void KeepPremultiplied(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  unsigned char* row = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y, row += stride) {
    auto* pixel = reinterpret_cast<std::uint32_t*>(row);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixel[x], a = p >> 24;
      auto channel = [&](int shift) { return std::min((p >> shift) & 0xFF, a) << shift; };
      pixel[x] = (a << 24) | channel(16) | channel(8) | channel(0);
    }
  }
  cairo_surface_mark_dirty(surface);
}

void DrawCreatureInBubble(cairo_t* cr, int w, int h, int kind, int look) {
  // Drawn apart first, as the creature's own picture is: its tint works on the whole surface.
  cairo_surface_t* creature = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCreaturePicture, kCreaturePicture);
  cairo_t* c = cairo_create(creature);
  DrawCreature(c, kCreaturePicture, kCreaturePicture, kind, look);
  cairo_destroy(c);
  KeepPremultiplied(creature);
  cairo_set_source_surface(cr, creature, (w - kCreaturePicture) / 2.0, (h - kCreaturePicture) / 2.0);
  cairo_paint(cr);
  cairo_surface_destroy(creature);
  DrawJellyBubble(cr, w, h);
}

// A four-pointed twinkle, white with a warm core: one spark of the pop.
void DrawSparkle(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  SoftGlow(cr, cx, cy, w * 0.5, Color{1, 1, 1, 0.6f});
  // The points reach 0.48 w and the waist between them 0.1 w. The warm core uses the same 0.1 w,
  // so it just fills the star's middle.
  StarPath(cr, cx, cy, w * 0.48, w * 0.1, 4, 0);
  SetColor(cr, Color::White());
  cairo_fill(cr);
  CirclePath(cr, cx, cy, w * 0.1);
  SetColor(cr, Hex(0xFFF6B0));
  cairo_fill(cr);
}

// Under the sea: deep blue below, light from above, sand, weed and rising bubbles.
void DrawSea(cairo_t* cr, int w, int h) {
  Wash(cr, w, h, Hex(0x6EE2FF), Hex(0x1B5FC9), Hex(0xB8F6FF, 0.25f));
  // Sun rays from the top.
  for (int i = 0; i < 5; ++i) {
    // Rays start at 0.1 to 0.98 of the width and lean right, widening from 0.1 w at the top to
    // 0.18 w below. The last one runs past the right edge and is cropped there.
    const double x = w * (0.1 + i * 0.22);
    cairo_move_to(cr, x - w * 0.05, 0);
    cairo_line_to(cr, x + w * 0.05, 0);
    cairo_line_to(cr, x + w * 0.2, h * 0.75);
    cairo_line_to(cr, x + w * 0.02, h * 0.75);
    cairo_close_path(cr);
    // The white fades to nothing at 0.75 h, exactly where the ray's shape ends, so no hard lower
    // edge shows.
    FillLinear(cr, 0, 0, 0, h * 0.75, Color{1, 1, 1, 0.16f}, Color{1, 1, 1, 0});
    cairo_new_path(cr);
  }
  // Sand.
  cairo_move_to(cr, 0, h * 0.9);
  cairo_curve_to(cr, w * 0.3, h * 0.86, w * 0.6, h * 0.94, w, h * 0.88);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  // The gradient starts at 0.86 h, the height of the highest control point, so the sand's surface
  // never rises above it.
  FillLinear(cr, 0, h * 0.86, 0, h, Hex(0xFFE3A3), Hex(0xE8B86B));
  cairo_new_path(cr);
  // Weed swaying up from the sand.
  const struct {
    double x, height;
    std::uint32_t colour;
  } kWeed[] = {{0.08, 0.22, 0x2FCB7A}, {0.16, 0.15, 0x1FAE6A}, {0.82, 0.25, 0x2FCB7A}, {0.9, 0.16, 0x5FE08F}};
  for (const auto& weed : kWeed) {
    // Height is measured up from 0.92 h, while the root lies lower, at 0.95 h, on top of the sand
    // painted before. A height of 0.25 puts the tip at 0.67 h.
    const double x = weed.x * w, top = h * (0.92 - weed.height);
    cairo_move_to(cr, x, h * 0.95);
    // The control heights are fixed, so short weeds bend over: with a tip at 0.77 h the curve
    // rises past it towards 0.7 h and comes back down.
    cairo_curve_to(cr, x - w * 0.06, h * 0.8, x + w * 0.06, h * 0.7, x, top);
    cairo_set_line_width(cr, w * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(weed.colour));
    cairo_stroke(cr);
  }
  // Little rising bubbles.
  const double kBubbles[][3] = {{0.3, 0.8, 0.02}, {0.33, 0.7, 0.013}, {0.7, 0.6, 0.018},
                                {0.72, 0.5, 0.011}, {0.5, 0.35, 0.015}, {0.12, 0.4, 0.012}};
  // The radius is a share of the width, which keeps the bubbles round in a picture that is not
  // square.
  for (const auto& b : kBubbles) {
    CirclePath(cr, b[0] * w, b[1] * h, b[2] * w);
    Outline(cr, w * 0.004, Color{1, 1, 1, 0.7f});
    cairo_new_path(cr);
  }
}

}  // namespace

void RegisterJellyPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  for (int kind = 0; kind < list::kCreatureKinds; ++kind)
    for (int look = 0; look < list::kCreatureLooks; ++look) {
      r.RegisterPicture(list::CreatureAddress(kind, look), sprites, {kCreaturePicture, kCreaturePicture},
                        [kind, look](cairo_t* c, int w, int h) { DrawCreature(c, w, h, kind, look); });
      r.RegisterPicture(list::CreatureInBubbleAddress(kind, look), sprites, {kBubblePicture, kBubblePicture},
                        [kind, look](cairo_t* c, int w, int h) { DrawCreatureInBubble(c, w, h, kind, look); });
    }
  r.RegisterPicture(list::kJellyBubble, sprites, {kBubblePicture, kBubblePicture}, DrawJellyBubble);
  r.RegisterPicture(list::kJellySparkle, sprites, {64, 64}, DrawSparkle);
  // Wide and tall enough to fill a tablet's screen too (3:4); the template makes it a
  // sprite as tall as the screen.
  r.RegisterTexture(list::kJellyBackground, {"Textures"}, {kBackdropTextureW, kBackdropTextureH},
                    [](cairo_t* c, int w, int h) { DrawBackdropLaidOut(c, w, h, DrawSea); });
  const SpriteSettings bar{.border = content::bake::SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture(
      "UpperPanel_JellyPopping.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Hex(0x9BF0FF), Hex(0x1E96D6), 0.4f)); },
      bar);
}

}  // namespace content::art::popping
