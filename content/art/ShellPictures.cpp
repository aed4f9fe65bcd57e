#include <cmath>
#include <cstdint>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Pictures.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"

namespace content::art {
namespace {

using engine::Color;

constexpr double kPi = 3.14159265358979323846;
constexpr char32_t kHandset = U'\U0001F4DE';

// The emoji's outline painted in one colour: the handset reads as a white glyph on any
// toy button, the way phone apps draw it.
void Silhouette(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, double turn,
                Color color) {
  cairo_push_group(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  EmojiFont::Shared().Draw(cr, codepoint, 0, 0, size);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  SetColor(cr, color);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
}

// Answer (green) and hang-up (red) handsets of the incoming call: big round toy buttons.
void DrawCallButton(cairo_t* cr, int w, int h, Color base, double turn) {
  double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.42;
  SoftGlow(cr, cx, cy, r * 1.25, WithAlpha(Lighter(base, 0.4f), 0.6f));
  ToyCircle(cr, cx, cy, r, base);
  cairo_save(cr);
  cairo_translate(cr, 0, 5);
  Silhouette(cr, kHandset, cx, cy, r * 1.15, turn, WithAlpha(Darker(base, 0.45f), 0.55f));
  cairo_restore(cr);
  Silhouette(cr, kHandset, cx, cy, r * 1.15, turn, Color::White());
}

// A sibling app's icon: a glossy rounded tile with its mascot.
content::bake::DrawPicture SiblingAppIcon(char32_t mascot, std::uint32_t light, std::uint32_t deep) {
  return [=](cairo_t* cr, int w, int h) {
    const Box tile{w * 0.06, h * 0.05, w * 0.88, h * 0.88};
    ToyShape(
        cr,
        [&](cairo_t* c, double inset) {
          RoundedRectPath(c, Box{tile.x + inset, tile.y + inset, tile.w - 2 * inset, tile.h - 2 * inset},
                          w * 0.22 - inset);
        },
        tile, Hex(light));
    RoundedRectPath(cr, Box{tile.x + 14, tile.y + 14, tile.w - 28, tile.h - 28}, w * 0.18);
    cairo_save(cr);
    cairo_clip(cr);
    SoftGlow(cr, tile.CenterX(), tile.CenterY() + h * 0.1, w * 0.55, WithAlpha(Hex(deep), 0.55f));
    cairo_restore(cr);
    cairo_new_path(cr);
    EmojiFont::Shared().Draw(cr, mascot, tile.CenterX(), tile.CenterY(), h * 0.6);
  };
}

// The ring of light behind the caller's face while the phone rings.
void DrawCallerHalo(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0;
  SoftGlow(cr, cx, cy, w * 0.5, Hex(0xFFF3A0, 0.8f));
  CirclePath(cr, cx, cy, w * 0.36);
  FillRadial(cr, cx, cy - h * 0.08, w * 0.4, Hex(0xFFFFFF), Hex(0xFFE3F4));
  Outline(cr, w * 0.03, Hex(0xFF9CE6));
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    CirclePath(cr, cx + std::cos(a) * w * 0.43, cy + std::sin(a) * h * 0.43, w * 0.025);
    SetColor(cr, Hex(i % 2 ? 0x7DF3FF : 0xFFD21F));
    cairo_fill(cr);
  }
}

// The selection screen's wallpaper: a bright morning sky with soft bubbles and a few
// twinkles, lighter than the home screen's dusk so the two layers read apart.
void DrawSelectionBackground(cairo_t* cr, int w, int h) {
  const GlowSpot bubbles[] = {{0.12, 0.18, 0.26, 0xFFFFFF}, {0.88, 0.32, 0.30, 0xFFF3A0},
                               {0.20, 0.62, 0.22, 0x9CFFE0}, {0.78, 0.78, 0.28, 0xFFFFFF},
                               {0.50, 0.45, 0.34, 0xE6DCFF}, {0.35, 0.92, 0.20, 0xFFE0B8}};
  GlowingSky(cr, w, h, Hex(0x7FD4FF), Hex(0xB9C8FF), Hex(0xFFC9EC), bubbles, 0.5f);
  const double twinkles[][2] = {{0.08, 0.40}, {0.92, 0.12}, {0.66, 0.56},
                                {0.28, 0.80}, {0.86, 0.90}, {0.44, 0.10}};
  for (const auto& t : twinkles) {
    StarPath(cr, t[0] * w, t[1] * h, w * 0.022, w * 0.009, 4);
    SetColor(cr, Color{1, 1, 1, 0.8f});
    cairo_fill(cr);
  }
}

}  // namespace

void RegisterShellPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  r.RegisterPicture("CallAnswer.png", sprites, {256, 256},
                    [](cairo_t* c, int w, int h) { DrawCallButton(c, w, h, Hex(0x38D46A), 0); });
  r.RegisterPicture("CallHangUp.png", sprites, {256, 256},
                    [](cairo_t* c, int w, int h) { DrawCallButton(c, w, h, Hex(0xFF4D6D), kPi * 0.75); });
  r.RegisterTexture("SelectionBackground.png", {"Textures"}, {540, 960}, DrawSelectionBackground);
  r.RegisterPicture("CallerHalo.png", sprites, {384, 384}, DrawCallerHalo);
  r.RegisterPicture("SiblingApp_Tossip.png", sprites, {256, 256},
                    SiblingAppIcon(U'\U0001F99C', 0x8FF0B0, 0x1DB46A));
  r.RegisterPicture("SiblingApp_Marlowby.png", sprites, {256, 256},
                    SiblingAppIcon(U'\U0001F433', 0x9ED8FF, 0x2F7BFF));
  r.RegisterPicture("SiblingApp_Fennick.png", sprites, {256, 256},
                    SiblingAppIcon(U'\U0001F98A', 0xFFD59E, 0xFF7A2F));
}

}  // namespace content::art
