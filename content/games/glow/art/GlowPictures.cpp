#include "content/games/glow/art/GlowPictures.h"

#include <cmath>
#include <string>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/art/TextFont.h"
#include "content/art/Toy.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/glow/GlowArtList.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// The glow palette's first eight colours: the rainbow swatch's slices.
const std::uint32_t kRainbow[8] = {0xFF0000, 0x009EFF, 0xFF0082, 0xF4FF00, 0xFF3D00, 0x35FF00, 0x00F3FF, 0x9500FF};

// A disc of dark night glass with a faint rim: the base of every glow button, dim enough
// that only what sits on it glows.
void NightGlassDisc(cairo_t* cr, double cx, double cy, double r) {
  DropShadow(
      cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 0, r * 0.05, r * 0.08, Color{0, 0, 0, 0.45f});
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx, cy - r * 0.35, r * 1.3, Hex(0x3A3470), Hex(0x120F2A));
  Outline(cr, r * 0.06, Hex(0x9D94FF, 0.45f));
  cairo_new_path(cr);
  // A curved shine across the top.
  cairo_save(cr);
  CirclePath(cr, cx, cy, r * 0.92);
  cairo_clip(cr);
  EllipsePath(cr, cx, cy - r * 0.55, r * 0.7, r * 0.32);
  FillLinear(cr, 0, cy - r * 0.9, 0, cy - r * 0.2, Color{1, 1, 1, 0.22f}, Color{1, 1, 1, 0});
  cairo_restore(cr);
  cairo_new_path(cr);
}

void DrawSwatchBase(cairo_t* cr, int w, int h) { NightGlassDisc(cr, w / 2.0, h / 2.0, w * 0.46); }

// A white glossy ball that the toggle tints with its colour.
void DrawSwatch(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0, r = w * 0.44;
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx - r * 0.25, cy - r * 0.3, r * 1.25, Color::White(), Color{0.78f, 0.78f, 0.78f, 1});
  cairo_new_path(cr);
  EllipsePath(cr, cx - r * 0.28, cy - r * 0.42, r * 0.36, r * 0.2);
  SetColor(cr, Color{1, 1, 1, 0.85f});
  cairo_fill(cr);
}

// Eight slices of the rainbow, the same ball shine on top.
void DrawRainbowSwatch(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0, r = w * 0.44;
  for (int i = 0; i < 8; ++i) {
    double a0 = -kPi / 2 + i * kPi / 4, a1 = a0 + kPi / 4 + 0.01;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
    SetColor(cr, Hex(kRainbow[i]));
    cairo_fill(cr);
  }
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx - r * 0.25, cy - r * 0.3, r * 1.2, Color{1, 1, 1, 0.25f}, Color{0, 0, 0, 0.15f});
  cairo_new_path(cr);
  EllipsePath(cr, cx - r * 0.28, cy - r * 0.42, r * 0.36, r * 0.2);
  SetColor(cr, Color{1, 1, 1, 0.8f});
  cairo_fill(cr);
}

// The glowing white ring round the chosen toggle.
void DrawChosenRing(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0, r = w * 0.4;
  auto ring = [&](cairo_t* c) {
    CirclePath(c, cx, cy, r);
    cairo_set_line_width(c, w * 0.06);
    cairo_stroke(c);
  };
  OuterGlow(cr, ring, w * 0.02, w * 0.05, Color{1, 1, 1, 0.8f});
  CirclePath(cr, cx, cy, r);
  cairo_set_line_width(cr, w * 0.05);
  SetColor(cr, Color::White());
  cairo_stroke(cr);
}

// A round arrow, three quarters of a circle with a fat head: undo turns left, redo right.
void DrawTurnArrow(cairo_t* cr, int w, int h, bool redo) {
  double cx = w / 2.0, cy = h / 2.0;
  NightGlassDisc(cr, cx, cy, w * 0.46);
  cairo_save(cr);
  cairo_translate(cr, cx, cy + w * 0.02);
  if (redo) cairo_scale(cr, -1, 1);
  double r = w * 0.2;
  Color ink = redo ? Hex(0x6BFFB8) : Hex(0x5CE1FF);
  auto arrow = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_arc(c, 0, 0, r, -kPi * 0.85, kPi * 0.55);
    cairo_set_line_width(c, w * 0.075);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(c);
    // The head at the start of the arc, pointing back round it.
    double hx = r * std::cos(-kPi * 0.85), hy = r * std::sin(-kPi * 0.85);
    cairo_move_to(c, hx - w * 0.13, hy - w * 0.02);
    cairo_line_to(c, hx + w * 0.06, hy - w * 0.1);
    cairo_line_to(c, hx + w * 0.02, hy + w * 0.1);
    cairo_close_path(c);
    cairo_fill(c);
  };
  SetColor(cr, ink);
  arrow(cr);
  cairo_restore(cr);
}

// A friendly bin with a lid and three stripes.
void DrawBin(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0;
  NightGlassDisc(cr, cx, cy, w * 0.46);
  Color ink = Hex(0xFF6B9A);
  double bw = w * 0.3, top = cy - w * 0.1, bottom = cy + w * 0.24;
  cairo_move_to(cr, cx - bw / 2, top);
  cairo_line_to(cr, cx + bw / 2, top);
  cairo_line_to(cr, cx + bw * 0.4, bottom);
  cairo_line_to(cr, cx - bw * 0.4, bottom);
  cairo_close_path(cr);
  SetColor(cr, ink);
  cairo_fill(cr);
  RoundedRectPath(cr, Box{cx - w * 0.2, top - w * 0.09, w * 0.4, w * 0.06}, w * 0.03);
  cairo_fill(cr);
  RoundedRectPath(cr, Box{cx - w * 0.06, top - w * 0.14, w * 0.12, w * 0.06}, w * 0.03);
  cairo_fill(cr);
  SetColor(cr, Hex(0x2A1A3A, 0.6f));
  for (int i = -1; i <= 1; ++i) {
    RoundedRectPath(cr, Box{cx + i * w * 0.08 - w * 0.015, top + w * 0.05, w * 0.03, w * 0.22}, w * 0.015);
    cairo_fill(cr);
  }
}

// A flower of `count` petals round a bold number: how many copies the mandala makes.
void DrawPetals(cairo_t* cr, int w, int h, int count) {
  double cx = w / 2.0, cy = h / 2.0, ring = w * 0.27;
  for (int i = 0; i < count; ++i) {
    double a = -kPi / 2 + i * 2 * kPi / count;
    cairo_save(cr);
    cairo_translate(cr, cx + ring * std::cos(a), cy + ring * std::sin(a));
    cairo_rotate(cr, a + kPi / 2);
    EllipsePath(cr, 0, 0, w * (count > 7 ? 0.07 : 0.09), w * 0.13);
    cairo_restore(cr);
    SetColor(cr, Hex(i % 2 ? 0xB45CFF : 0xFF5CB8));
    cairo_fill(cr);
  }
  const std::string text = std::to_string(count);
  auto glyph = [&](cairo_t* c) { TextFont::Bold().CenteredTextPath(c, text, cx, cy, h * 0.36); };
  glyph(cr);
  Outline(cr, w * 0.04, Color::White());
  SetColor(cr, Hex(0x4B2A8C));
  cairo_fill(cr);
}

// The hub's tabs: a white glossy ball with the game's emoji.
void DrawTab(cairo_t* cr, int w, int h, char32_t emoji) {
  ToyCircle(cr, w / 2.0, h / 2.0 - 3, w * 0.44, Hex(0xF4F0FF));
  EmojiFont::Shared().Draw(cr, emoji, w / 2.0, h / 2.0 - 2, w * 0.56);
}

// The circle of the hub's transition: a plain white disc the hub tints.
void DrawCircle(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0, w * 0.49);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// A rounded bar, light at the top, tinted by whoever uses it (tab row, upper panel).
void DrawBar(cairo_t* cr, int w, int h) {
  PanelBar(cr, w, h, {Color::White(), Color{0.82f, 0.82f, 0.82f, 1}, Color{0, 0, 0, 0.35f}, 0.5f});
}

// The dark see-through panel under the colour toggles.
void DrawNightPanel(cairo_t* cr, int w, int h) {
  const Box box{4, 4, w - 8.0, h - 8.0};
  RoundedRectPath(cr, box, 44);
  FillLinear(cr, 0, box.y, 0, box.y + box.h, Hex(0x2B2560, 0.72f), Hex(0x140F33, 0.72f));
  Outline(cr, 4, Hex(0xA89CFF, 0.4f));
  cairo_new_path(cr);
}

// A four-pointed twinkle with a soft halo: one sparkle of a stroke.
void DrawSparkle(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0;
  SoftGlow(cr, cx, cy, w * 0.5, Color{1, 1, 1, 0.55f});
  StarPath(cr, cx, cy, w * 0.46, w * 0.1, 4);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// The mirror line: a column of soft dots, faint so it never glows.
void DrawMirrorGuide(cairo_t* cr, int w, int h) {
  for (double y = w / 2.0; y < h; y += w * 1.6) SoftGlow(cr, w / 2.0, y, w * 0.45, Hex(0xB8B0FF, 0.4f));
}

// The mandala's faint compass: thin rings and dotted spokes round a centre star, dim
// enough never to glow.
void DrawMandalaGuide(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0;
  for (double r : {0.17, 0.31, 0.45}) {
    CirclePath(cr, cx, cy, r * w);
    cairo_set_line_width(cr, w * 0.003);
    SetColor(cr, Hex(0xB8B0FF, 0.22f));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    for (double r = 0.08; r < 0.46; r += 0.045) {
      CirclePath(cr, cx + r * w * std::cos(a), cy + r * w * std::sin(a), w * 0.0045);
      SetColor(cr, Hex(0xB8B0FF, 0.3f));
      cairo_fill(cr);
    }
  }
  SoftGlow(cr, cx, cy, w * 0.06, Hex(0xD8D0FF, 0.45f));
  StarPath(cr, cx, cy, w * 0.03, w * 0.01, 4);
  SetColor(cr, Hex(0xE8E4FF, 0.6f));
  cairo_fill(cr);
}

}  // namespace

void RegisterGlowPictures(content::bake::AssetRegistry& r) {
  using content::games::glow::MandalaPetalsAddress;
  const content::bake::Labels sprites = {"Sprites"};
  r.RegisterPicture("GlowSwatchBase.png", sprites, {192, 192}, DrawSwatchBase);
  r.RegisterPicture("GlowSwatch.png", sprites, {192, 192}, DrawSwatch);
  r.RegisterPicture("GlowRainbowSwatch.png", sprites, {192, 192}, DrawRainbowSwatch);
  r.RegisterPicture("GlowChosenRing.png", sprites, {224, 224}, DrawChosenRing);
  r.RegisterPicture("GlowUndo.png", sprites, {224, 224}, [](cairo_t* c, int w, int h) { DrawTurnArrow(c, w, h, false); });
  r.RegisterPicture("GlowRedo.png", sprites, {224, 224}, [](cairo_t* c, int w, int h) { DrawTurnArrow(c, w, h, true); });
  r.RegisterPicture("GlowDelete.png", sprites, {224, 224}, DrawBin);
  r.RegisterPicture("MandalaToggleBack.png", sprites, {192, 192}, DrawSwatch);
  for (int i = 0; i < content::games::glow::kMandalaCounts; ++i) {
    int count = 3 + 2 * i;
    r.RegisterPicture(MandalaPetalsAddress(count), sprites, {192, 192},
                      [count](cairo_t* c, int w, int h) { DrawPetals(c, w, h, count); });
  }
  r.RegisterPicture("GlowTab_Glow.png", sprites, {224, 224}, [](cairo_t* c, int w, int h) { DrawTab(c, w, h, U'\U00002728'); });
  r.RegisterPicture("GlowTab_Mirror.png", sprites, {224, 224},
                    [](cairo_t* c, int w, int h) { DrawTab(c, w, h, U'\U0001F98B'); });
  r.RegisterPicture("GlowTab_Mandala.png", sprites, {224, 224},
                    [](cairo_t* c, int w, int h) { DrawTab(c, w, h, U'\U0001F338'); });
  r.RegisterPicture("GlowCircle.png", sprites, {256, 256}, DrawCircle);
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture("GlowTabBar.png", sprites, {256, 160}, DrawBar, bar);
  r.RegisterPicture("UpperPanel_Glow.png", sprites, {256, 160}, DrawBar, bar);
  const SpriteSettings panel{.border = SpriteBorder{56, 56, 56, 56}};
  r.RegisterPicture("GlowNightPanel.png", sprites, {160, 160}, DrawNightPanel, panel);
  r.RegisterPicture("GlowSparkle.png", sprites, {64, 64}, DrawSparkle);
  r.RegisterPicture("MirrorGuide.png", sprites, {48, 768}, DrawMirrorGuide);
  r.RegisterPicture("MandalaGuide.png", sprites, {768, 768}, DrawMandalaGuide);
}

}  // namespace content::art
