// The nails themselves and what goes on them: the unpainted nail, its shades and masks
// per shape, the gradient and glitter brushes, the pattern overlays and the stickers.
#include <cmath>
#include <cstdint>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/games/nails/NailsLayout.h"
#include "content/games/nails/art/NailsArtKit.h"

namespace content::art::nails {
namespace {

using namespace content::games::nails;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// A tiny repeatable hash, so the glitter looks random yet bakes the same every time.
double Hash(int i, int salt) {
  std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
  x ^= x >> 15;
  x *= 2246822519u;
  x ^= x >> 13;
  return (x & 0xFFFF) / 65535.0;
}

// The bare nail: a soft pink bed with a paler free edge, as a nail looks before polish.
void DrawBareNail(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical3(cr, 0, h, Hex(0xFFF1EC), Hex(0xFFC9CF), Hex(0xF7AEB8));
  cairo_new_path(cr);
  // The free edge, a pale band near the top.
  cairo_rectangle(cr, 0, 0, w, h * 0.18);
  FillLinear(cr, 0, 0, 0, h * 0.2, Hex(0xFFFFFF, 0.9f), Hex(0xFFF5F2, 0.0f));
  cairo_new_path(cr);
  // The half moon at the cuticle.
  EllipsePath(cr, w / 2.0, h * 0.97, w * 0.28, h * 0.1);
  SetColor(cr, Hex(0xFFE6E6, 0.7f));
  cairo_fill(cr);
}

// The nail material's mask: opaque, with a one-texel soft rim so the mesh's edge is smooth.
void DrawNailMask(cairo_t* cr, int w, int h) {
  RoundedRectPath(cr, {1, 1, w - 2.0, h - 2.0}, 3);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// Shading over any polish: a darker rim, a long shine down the left and a soft spot of
// light near the tip, so every nail looks glossy whatever was painted on it.
void DrawShade(cairo_t* cr, int w, int h, int shape) {
  NailCanvas c{double(w), double(h)};
  NailOutlinePath(cr, c, shape);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* rim = cairo_pattern_create_radial(w / 2.0, h * 0.55, w * 0.2, w / 2.0, h * 0.55, w * 0.75);
  AddStop(rim, 0, Color{0, 0, 0, 0});
  AddStop(rim, 0.7, Color{0, 0, 0, 0.05f});
  AddStop(rim, 1, Hex(0x7A2040, 0.3f));
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  // The long shine.
  cairo_new_path(cr);
  const double u = c.Unit();
  cairo_move_to(cr, c.X(-0.36), c.Y(-0.1));
  cairo_curve_to(cr, c.X(-0.42), c.Y(0.3), c.X(-0.38), c.Y(0.7), c.X(-0.22), c.Y(0.9));
  cairo_set_line_width(cr, u * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.55f});
  cairo_stroke(cr);
  SoftGlow(cr, c.X(0.2), c.Y(0.78), u * 0.22, Color{1, 1, 1, 0.45f});
  cairo_restore(cr);
  NailOutlinePath(cr, c, shape);
  Outline(cr, u * 0.035, Hex(0xC24D78, 0.55f));
  cairo_new_path(cr);
}

void DrawMask(cairo_t* cr, int w, int h, int shape) {
  NailOutlinePath(cr, NailCanvas{double(w), double(h)}, shape);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// A round button face showing the shape as a polished nail.
void DrawShapeIcon(cairo_t* cr, int w, int h, int shape) {
  ToyCircle(cr, w / 2.0, h / 2.0 - 3, h * 0.44, Hex(0xFFF0F7));
  const double nw = w * 0.42, nh = nw * 1.4 / 1.1;
  cairo_save(cr);
  cairo_translate(cr, (w - nw) / 2, (h - nh) / 2 - 4);
  NailCanvas c{nw, nh};
  NailOutlinePath(cr, c, shape);
  FillLinear(cr, 0, 0, nw, nh, Hex(0xFF6FB5), Hex(0xD6246E));
  Outline(cr, 3, Hex(0xA3154F));
  cairo_new_path(cr);
  SoftGlow(cr, c.X(-0.2), c.Y(0.6), nw * 0.25, Color{1, 1, 1, 0.7f});
  cairo_restore(cr);
}

void FillStops(cairo_t* cr, double y0, double y1, const std::vector<std::uint32_t>& stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  for (std::size_t i = 0; i < stops.size(); ++i)
    AddStop(p, double(i) / double(stops.size() - 1), Hex(stops[i]));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A gradient brush: one column of the nail's height, bottom colour first; the painter
// tiles it sideways, so the blend runs from cuticle to tip.
void DrawGradient(cairo_t* cr, int w, int h, const Blend& blend) {
  cairo_rectangle(cr, 0, 0, w, h);
  std::vector<std::uint32_t> topFirst(blend.stops.rbegin(), blend.stops.rend());
  FillStops(cr, 0, h, topFirst);
  cairo_new_path(cr);
}

// A glitter brush tile: its base colour strewn with specks and a few four-point sparkles.
// Specks that cross an edge are drawn again on the other side, so the tile repeats seamlessly.
void DrawGlitter(cairo_t* cr, int w, int h, const Blend& glitter, int salt) {
  cairo_rectangle(cr, 0, 0, w, h);
  SetColor(cr, Hex(glitter.stops[0]));
  cairo_fill(cr);
  for (int i = 0; i < 90; ++i) {
    const double x = Hash(i, salt) * w, y = Hash(i, salt + 7) * h, r = 0.8 + Hash(i, salt + 3) * 1.8;
    const Color c =
        Hex(glitter.stops[1 + i % (glitter.stops.size() - 1)], 0.65f + 0.35f * float(Hash(i, salt + 5)));
    for (double ox : {-double(w), 0.0, double(w)})
      for (double oy : {-double(h), 0.0, double(h)}) {
        CirclePath(cr, x + ox, y + oy, r);
        SetColor(cr, c);
        cairo_fill(cr);
      }
  }
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + Hash(i, salt + 11) * (w - 16), y = 8 + Hash(i, salt + 13) * (h - 16);
    StarPath(cr, x, y, 6, 1.2, 4);
    SetColor(cr, Color::White());
    cairo_fill(cr);
  }
}

// Round previews of the brushes for the tool lists.
void DrawBlendSwatch(cairo_t* cr, int w, int h, const Blend& blend, bool glitter, int salt) {
  const double cx = w / 2.0, cy = h / 2.0 - 3, r = h * 0.42;
  DropShadow(
      cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, 0, 4, 5, Color{0.3f, 0.05f, 0.2f, 0.35f});
  CirclePath(cr, cx, cy, r);
  cairo_save(cr);
  cairo_clip(cr);
  if (glitter) {
    cairo_translate(cr, cx - r, cy - r);
    for (int ty = 0; ty < 2; ++ty)
      for (int tx = 0; tx < 2; ++tx) {
        cairo_save(cr);
        cairo_translate(cr, tx * r, ty * r);
        cairo_scale(cr, r / 64.0, r / 64.0);
        DrawGlitter(cr, 64, 64, blend, salt);
        cairo_restore(cr);
      }
  } else {
    cairo_rectangle(cr, cx - r, cy - r, 2 * r, 2 * r);
    std::vector<std::uint32_t> topFirst(blend.stops.rbegin(), blend.stops.rend());
    FillStops(cr, cy - r, cy + r, topFirst);
    cairo_new_path(cr);
  }
  cairo_restore(cr);
  SoftGlow(cr, cx - r * 0.35, cy - r * 0.4, r * 0.45, Color{1, 1, 1, 0.6f});
  CirclePath(cr, cx, cy, r);
  Outline(cr, 5, Color::White());
  cairo_new_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.2, cx - s * 0.7, cy - s * 1.3, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.3, cx + s * 1.6, cy - s * 0.2, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double s, Color petals) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * kPi / 5;
    CirclePath(cr, cx + std::cos(a) * s * 0.55, cy + std::sin(a) * s * 0.55, s * 0.45);
    SetColor(cr, petals);
    cairo_fill(cr);
  }
  CirclePath(cr, cx, cy, s * 0.35);
  SetColor(cr, Hex(0xFFD23F));
  cairo_fill(cr);
}

// A pattern overlay: motifs on a clear ground, laid over the polish inside the nail.
void DrawPattern(cairo_t* cr, int w, int h, int kind) {
  const double step = w / 5.0;
  if (kind == 3) {  // stripes
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -kPi / 5);
    for (int i = -6; i <= 6; ++i) {
      cairo_rectangle(cr, i * step - step * 0.18, -h, step * 0.36, 2.0 * h);
      SetColor(cr, i % 2 ? Hex(0xFFFFFF, 0.9f) : Hex(0xFFD23F, 0.9f));
      cairo_fill(cr);
    }
    cairo_restore(cr);
    return;
  }
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 6; ++col) {
      const double x = (col + (row % 2) * 0.5) * step, y = (row + 0.5) * step;
      const double s = step * 0.28;
      switch (kind) {
        case 0:
          CirclePath(cr, x, y, s);
          SetColor(cr, Hex(0xFFFFFF, 0.95f));
          cairo_fill(cr);
          break;
        case 1:
          Heart(cr, x, y, s * 1.1);
          SetColor(cr, (row + col) % 2 ? Hex(0xFF2D6F) : Hex(0xFFFFFF));
          cairo_fill_preserve(cr);
          Outline(cr, 2, Hex(0xB0104A, 0.6f));
          cairo_new_path(cr);
          break;
        case 2:
          StarPath(cr, x, y, s * 1.3, s * 0.55, 5);
          SetColor(cr, Hex(0xFFE14D));
          cairo_fill_preserve(cr);
          Outline(cr, 2, Hex(0xFFFFFF, 0.9f));
          cairo_new_path(cr);
          break;
        default:
          Flower(cr, x, y, s * 1.2, (row + col) % 2 ? Hex(0xFFFFFF) : Hex(0xFF9FD0));
          break;
      }
    }
}

// The list button of a pattern: the motifs over a pink drop.
void DrawPatternPreview(cairo_t* cr, int w, int h, int kind) {
  const double cx = w / 2.0, cy = h / 2.0 - 3, r = h * 0.42;
  ToyCircle(cr, cx, cy, r, Hex(0xF0559A));
  CirclePath(cr, cx, cy, r * 0.92);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_translate(cr, cx - r, cy - r);
  cairo_scale(cr, 2 * r / 256.0, 2 * r / 256.0);
  DrawPattern(cr, 256, 256, kind);
  cairo_restore(cr);
}

// A sticker: the emoji with a thick white die-cut rim, like a real nail sticker.
void DrawSticker(cairo_t* cr, int w, int h, char32_t emoji) {
  cairo_surface_t* glyph = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* g = cairo_create(glyph);
  EmojiFont::Shared().Draw(g, emoji, w / 2.0, h / 2.0, h * 0.72);
  cairo_destroy(g);
  // The rim: the glyph's silhouette stamped around a circle.
  for (int k = 0; k < 16; ++k) {
    const double a = k * 2 * kPi / 16, d = w * 0.04;
    SetColor(cr, Color::White());
    cairo_mask_surface(cr, glyph, std::cos(a) * d, std::sin(a) * d);
  }
  cairo_set_source_surface(cr, glyph, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(glyph);
}

}  // namespace

void RegisterNailPictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels textures = {"Textures", "Nails"};
  const content::bake::Labels sprites = {"Sprites", "Nails"};
  r.RegisterTexture("NailsBareNail.png", textures, {kNailTexWidth, kNailTexHeight}, DrawBareNail);
  r.RegisterTexture("NailsNailMask.png", textures, {kNailTexWidth, kNailTexHeight}, DrawNailMask);
  for (int s = 0; s < kShapeCount; ++s) {
    r.RegisterPicture(ShadeAddress(s), sprites, {220, 280},
                      [s](cairo_t* c, int w, int h) { DrawShade(c, w, h, s); });
    r.RegisterPicture(MaskAddress(s), sprites, {110, 140},
                      [s](cairo_t* c, int w, int h) { DrawMask(c, w, h, s); });
    r.RegisterPicture(ShapeIconAddress(s), sprites, {192, 192},
                      [s](cairo_t* c, int w, int h) { DrawShapeIcon(c, w, h, s); });
  }
  for (int i = 0; i < static_cast<int>(Gradients().size()); ++i) {
    const Blend& b = Gradients()[static_cast<std::size_t>(i)];
    r.RegisterTexture(GradientAddress(i), textures, {32, kNailTexHeight},
                      [b](cairo_t* c, int w, int h) { DrawGradient(c, w, h, b); });
    r.RegisterPicture("NailsGradientSwatch_" + std::string(b.name) + ".png", sprites, {160, 160},
                      [b](cairo_t* c, int w, int h) { DrawBlendSwatch(c, w, h, b, false, 0); });
  }
  for (int i = 0; i < static_cast<int>(Glitters().size()); ++i) {
    const Blend& b = Glitters()[static_cast<std::size_t>(i)];
    r.RegisterTexture(GlitterAddress(i), textures, {64, 64},
                      [b, i](cairo_t* c, int w, int h) { DrawGlitter(c, w, h, b, 17 * i + 3); });
    r.RegisterPicture("NailsGlitterSwatch_" + std::string(b.name) + ".png", sprites, {160, 160},
                      [b, i](cairo_t* c, int w, int h) { DrawBlendSwatch(c, w, h, b, true, 17 * i + 3); });
  }
  for (int i = 0; i < static_cast<int>(PatternNames().size()); ++i) {
    // 2.13 units across: at the overlay's scale of 0.65 it covers the whole nail.
    r.RegisterPicture(PatternAddress(i), sprites, {kPatternPixels, kPatternPixels},
                      [i](cairo_t* c, int w, int h) { DrawPattern(c, w, h, i); });
    r.RegisterPicture(
        "NailsPatternPreview_" + std::string(PatternNames()[static_cast<std::size_t>(i)]) + ".png", sprites,
        {160, 160}, [i](cairo_t* c, int w, int h) { DrawPatternPreview(c, w, h, i); });
  }
  for (int i = 0; i < static_cast<int>(Stickers().size()); ++i) {
    const char32_t emoji = Stickers()[static_cast<std::size_t>(i)].emoji;
    r.RegisterPicture(StickerAddress(i), sprites, {kStickerPixels, kStickerPixels},
                      [emoji](cairo_t* c, int w, int h) { DrawSticker(c, w, h, emoji); });
  }
}

}  // namespace content::art::nails
