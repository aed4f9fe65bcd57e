/*
 * Paints the game icons and the app's own icon. DrawTile lays down the shared background and
 * returns its box, and the picture is then placed relative to that box: an emoji over a floor
 * shadow, a pop-it tray or a fidget spinner. The two Register functions give the registry the
 * names, sizes and drawing functions; no painting happens while registering.
 */
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Pictures.h"
#include "content/art/Shapes.h"
#include "content/data/AllGames.h"

namespace content::art {
namespace {

using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// The tile every game icon sits on: a rounded square with a diagonal gradient, a shine
// across the top and a soft light behind the picture.
Box DrawTile(cairo_t* cr, int w, int h, Color light, Color deep) {
  // At 256 x 256 the tile is about 235.5 pixels square, from (10.2, 7.7) down to 243.2. The larger
  // gap at the bottom leaves room for the shadow.
  const Box tile{w * 0.04, h * 0.03, w * 0.92, h * 0.92};
  double radius = w * 0.22;
  auto path = [&](cairo_t* c) { RoundedRectPath(c, tile, radius); };
  DropShadow(cr, path, 0, h * 0.02, h * 0.025, WithAlpha(Darker(deep, 0.5f), 0.5f));
  // DropShadow builds the shape in a mask of its own, so the path has to be laid again on the real
  // context.
  path(cr);
  FillLinear(cr, tile.x, tile.y, tile.x + tile.w, tile.y + tile.h, light, deep);
  cairo_save(cr);
  // Uses the tile path still current after the fill. The clip keeps the light and the shine inside
  // the round corners, and the restore below lifts it before the rim is drawn.
  cairo_clip(cr);
  SoftGlow(cr, tile.CenterX(), tile.CenterY(), tile.w * 0.55, Color{1, 1, 1, 0.45f});
  EllipsePath(cr, tile.CenterX(), tile.y + tile.h * 0.1, tile.w * 0.62, tile.h * 0.3);
  FillLinear(cr, 0, tile.y - tile.h * 0.1, 0, tile.y + tile.h * 0.4, Color{1, 1, 1, 0.45f},
             Color{1, 1, 1, 0});
  cairo_restore(cr);
  // Inset and radius both change by 3, so the rim runs parallel to the tile's edge.
  RoundedRectPath(cr, Box{tile.x + 3, tile.y + 3, tile.w - 6, tile.h - 6}, radius - 3);
  Outline(cr, 4, Color{1, 1, 1, 0.55f});
  cairo_new_path(cr);
  return tile;
}

// A soft shadow on the tile's floor, so the picture seems to stand on it.
void FloorShadow(cairo_t* cr, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Flattens the round glow to a fifth of its height, which makes it an ellipse lying on the
  // floor.
  cairo_scale(cr, 1.0, 0.2);
  SoftGlow(cr, 0, 0, width, Color{0, 0, 0, 0.28f});
  cairo_restore(cr);
}

// A pop-it tray: three rows of rainbow dimples.
void DrawPopIt(cairo_t* cr, const Box& tile) {
  const std::uint32_t colors[] = {0xFF5C8A, 0xFF9F1C, 0xFFD21F, 0x38D46A, 0x4DA3FF,
                                  0x9C6BFF, 0xFF5CC8, 0x2ED3C6, 0xFF7A45};
  double cell = tile.w * 0.22, r = cell * 0.4;
  double x0 = tile.CenterX() - cell, y0 = tile.CenterY() - cell;
  // The outer dimple centres are two cells apart; 0.65 of a cell on each side makes the tray 3.3
  // cells wide.
  RoundedRectPath(cr, Box{x0 - cell * 0.65, y0 - cell * 0.65, cell * 3.3, cell * 3.3}, cell * 0.6);
  FillLinear(cr, 0, y0 - cell, 0, y0 + cell * 3, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.6f});
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    // Index 5 lands in column 2 of row 1, the right end of the middle row.
    double cx = x0 + (i % 3) * cell, cy = y0 + (i / 3) * cell;
    Color c = Hex(colors[i]);
    CirclePath(cr, cx, cy, r + 3);
    SetColor(cr, Darker(c, 0.25f));
    cairo_fill(cr);
    CirclePath(cr, cx, cy, r);
    FillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.5, Lighter(c, 0.6f), c);
    cairo_new_path(cr);
  }
}

// A three-lobed spinner, seen from above.
void DrawFidgetSpinner(cairo_t* cr, const Box& tile) {
  double cx = tile.CenterX(), cy = tile.CenterY() + tile.h * 0.02, arm = tile.w * 0.24, lobe = tile.w * 0.15;
  // Builds the path without painting it, so the same outline serves the shadow mask and the body.
  auto body = [&](cairo_t* c) {
    cairo_new_path(c);
    for (int i = 0; i < 3; ++i) {
      // The lobes sit at -90, 30 and 150 degrees; y grows downwards, so the first one points up.
      double a = -kPi / 2 + i * 2 * kPi / 3;
      // Without a new sub-path cairo would join each circle to the previous one with a straight
      // line.
      cairo_new_sub_path(c);
      cairo_arc(c, cx + arm * std::cos(a), cy + arm * std::sin(a), lobe, 0, 2 * kPi);
    }
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, arm * 0.8, 0, 2 * kPi);
  };
  DropShadow(cr, body, 0, 6, 6, Color{0, 0, 0, 0.3f});
  body(cr);
  FillLinear(cr, cx - arm, cy - arm, cx + arm, cy + arm, Hex(0xFFE066), Hex(0xFF8A00));
  Outline(cr, 5, Hex(0xD96A00));
  cairo_new_path(cr);
  auto bearing = [&](double x, double y, double r) {
    CirclePath(cr, x, y, r);
    FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, Hex(0xFFFFFF), Hex(0x9AA4B8));
    Outline(cr, 3, Hex(0x6B7488));
    cairo_new_path(cr);
  };
  for (int i = 0; i < 3; ++i) {
    double a = -kPi / 2 + i * 2 * kPi / 3;
    bearing(cx + arm * std::cos(a), cy + arm * std::sin(a), lobe * 0.55);
  }
  bearing(cx, cy, lobe * 0.7);
}

// An emoji wins over the name. Without one, "PopIt" gets the tray and any other game falls through
// to the spinner, so a new game with neither an emoji nor a branch of its own shows a spinner.
void DrawGameIcon(cairo_t* cr, int w, int h, const content::data::GameInfo& tile) {
  Box box = DrawTile(cr, w, h, Hex(tile.light), Hex(tile.deep));
  std::string name = tile.name;
  if (tile.emoji != 0) {
    // The emoji's box ends at 0.5 - 0.02 + 0.33 = 0.81 of the tile's height, just above the
    // shadow's centre at 0.86.
    FloorShadow(cr, box.CenterX(), box.y + box.h * 0.86, box.w * 0.3);
    EmojiFont::Shared().Draw(cr, tile.emoji, box.CenterX(), box.CenterY() - box.h * 0.02, box.h * 0.66);
  } else if (name == "PopIt") {
    DrawPopIt(cr, box);
  } else {
    DrawFidgetSpinner(cr, box);
  }
}

}  // namespace

void RegisterAppIcons(content::bake::AssetRegistry& r) {
  // The desktop's icon of the app, in the usual sizes: the glowing toy phone on a dusk tile.
  for (int size : {48, 64, 128, 256, 512})
    r.RegisterTexture("AppIcon_" + std::to_string(size) + ".png", {}, {size, size}, [](cairo_t* c, int w, int h) {
      // Position and size follow from w and h, so one function serves all five sizes.
      Box box = DrawTile(c, w, h, Hex(0xB58CFF), Hex(0x3B1F9E));
      FloorShadow(c, box.CenterX(), box.y + box.h * 0.86, box.w * 0.3);
      EmojiFont::Shared().Draw(c, U'\U0001F4F1', box.CenterX(), box.CenterY() - box.h * 0.02, box.h * 0.64);
    });
}

void RegisterGameIcons(content::bake::AssetRegistry& r) {
  for (const content::data::GameInfo& tile : content::data::AllGames())
    r.RegisterPicture(content::data::IconAddress(tile), {"Sprites"}, {256, 256},
                      [tile](cairo_t* c, int w, int h) { DrawGameIcon(c, w, h, tile); });
}

}  // namespace content::art
