#include "content/games/phone/art/PhonePictures.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/art/TextFont.h"
#include "content/art/Toy.h"
#include "content/games/phone/PhoneArtList.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// A rainbow of key colours, one per digit, so every key is its own toy.
Color DigitColor(int digit) {
  static const std::uint32_t kColors[10] = {0xFF5C8A, 0xFF9F1C, 0xFFC21F, 0x38D46A, 0x2ED3C6,
                                            0x4DA3FF, 0x7A6BFF, 0xB45CFF, 0xFF5CC8, 0xFF7A45};
  return Hex(kColors[((digit % 10) + 10) % 10]);
}

// The classic handset, earpiece at the top left and mouthpiece at the bottom right, as
// one fat stroke with a pad at each end. `size` is the picture's span; `turn` in degrees.
void HandsetPath(cairo_t* cr, double cx, double cy, double size, double turn) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, Radians(turn));
  cairo_scale(cr, size, size);
  // The body: an arc through both ends that bulges towards the bottom left.
  const double ox = 0.1167, oy = -0.1167, r = 0.589;
  cairo_new_path(cr);
  cairo_arc(cr, ox, oy, r, Radians(61), Radians(209));
  // Each pad points from its end towards the arc's centre, the way a handset's cups face the head.
  for (double a : {61.0, 209.0}) {
    double ex = ox + r * std::cos(Radians(a)), ey = oy + r * std::sin(Radians(a));
    cairo_move_to(cr, ex, ey);
    cairo_line_to(cr, ex + (ox - ex) * 0.28, ey + (oy - ey) * 0.28);
  }
  cairo_restore(cr);
}

void StrokeHandset(cairo_t* cr, double cx, double cy, double size, double turn, Color color) {
  auto stroke = [&](cairo_t* c, double width) {
    HandsetPath(c, cx, cy, size, turn);
    cairo_set_line_width(c, width);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(c);
  };
  DropShadow(
      cr, [&](cairo_t* c) { stroke(c, size * 0.26); }, 0, size * 0.04, size * 0.05, Color{0, 0, 0, 0.3f});
  SetColor(cr, color);
  stroke(cr, size * 0.26);
}

// A round glossy key with a white digit.
void DrawDigitKey(cairo_t* cr, int w, int h, int digit) {
  double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, DigitColor(digit));
  const std::string text = std::to_string(digit);
  auto glyph = [&](cairo_t* c) { TextFont::Bold().CenteredTextPath(c, text, cx, cy + 2, h * 0.5); };
  DropShadow(cr, glyph, 0, 5, 5, WithAlpha(Darker(DigitColor(digit), 0.5f), 0.7f));
  glyph(cr);
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

void DrawHandsetKey(cairo_t* cr, int w, int h, Color base, double turn) {
  double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, base);
  StrokeHandset(cr, cx, cy + 4, r * 0.95, turn, Color::White());
}

// Two friends side by side, the nearer one in front: the contact list.
void DrawContactsKey(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, Hex(0x5B6BFF));
  auto person = [&](cairo_t* c, double px, double scale) {
    double head = r * 0.19 * scale, headY = cy - r * 0.16 - r * 0.1 * scale;
    double shoulders = r * 0.34 * scale, top = headY + head * 1.25, base = cy + r * 0.44;
    cairo_new_sub_path(c);
    cairo_arc(c, px, headY, head, 0, 2 * kPi);
    cairo_new_sub_path(c);
    cairo_move_to(c, px - shoulders, base);
    cairo_curve_to(c, px - shoulders, top, px + shoulders, top, px + shoulders, base);
    cairo_close_path(c);
  };
  auto both = [&](cairo_t* c) {
    cairo_new_path(c);
    person(c, cx - r * 0.27, 0.82);
    person(c, cx + r * 0.16, 1.0);
  };
  DropShadow(cr, both, 0, 4, 5, Hex(0x1E2A9E, 0.6f));
  cairo_new_path(cr);
  person(cr, cx - r * 0.27, 0.82);
  SetColor(cr, Hex(0xDCE3FF));
  cairo_fill(cr);
  // The front friend gets a rim in the key's colour so the two read as two.
  person(cr, cx + r * 0.16, 1.0);
  Outline(cr, r * 0.08, Hex(0x5B6BFF));
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

// A dialled digit: fat, in its key's colour, with a white rim and a soft shadow so it reads
// on the white display and on the contact cards alike.
void DrawDigit(cairo_t* cr, int w, int h, int digit) {
  const std::string text = std::to_string(digit);
  double cx = w / 2.0, cy = h / 2.0;
  auto glyph = [&](cairo_t* c) { TextFont::Bold().CenteredTextPath(c, text, cx, cy, h * 0.72); };
  DropShadow(cr, glyph, 0, 4, 4, Color{0.2f, 0.1f, 0.35f, 0.35f});
  glyph(cr);
  Outline(cr, h * 0.07, Color::White());
  FillVertical3(cr, cy - h * 0.36, cy + h * 0.36, Lighter(DigitColor(digit), 0.25f), DigitColor(digit),
                Darker(DigitColor(digit), 0.2f));
  cairo_new_path(cr);
}

// A full-screen wash: a vertical gradient with soft glowing dots, stretched behind a screen.
void DrawBackdrop(cairo_t* cr, int w, int h, Color top, Color middle, Color bottom, Color dots) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical3(cr, 0, h, top, middle, bottom);
  cairo_new_path(cr);
  struct Dot {
    double x, y, r;
  };
  const Dot kDots[] = {{0.12, 0.10, 0.22}, {0.88, 0.22, 0.28}, {0.20, 0.52, 0.16},
                       {0.82, 0.66, 0.22}, {0.35, 0.88, 0.26}, {0.65, 0.40, 0.14}};
  for (const Dot& d : kDots) SoftGlow(cr, d.x * w, d.y * h, d.r * w, dots);
}

// A white disc with a bright rim and a halo: the stage behind a caller's face.
void DrawFaceRing(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0, r = w * 0.4;
  SoftGlow(cr, cx, cy, w * 0.5, Color{1, 1, 1, 0.8f});
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.4, Color::White(), Hex(0xEAF4FF));
  Outline(cr, w * 0.03, Hex(0xFFE27A));
  cairo_new_path(cr);
}

// A speech bubble whose tail sits in a bottom corner, inside the 9-slice border so the
// bubble stretches to any emoji row without bending it.
void DrawBubble(cairo_t* cr, int w, int h, Color top, Color bottom, Color rim, bool tailRight) {
  const Box body{14, 10, w - 28.0, h - 40.0};
  const double dir = tailRight ? 1 : -1;
  const double tx = tailRight ? body.x + body.w - 62 : body.x + 62;
  const double base = body.y + body.h;
  auto tail = [&](cairo_t* c) {
    cairo_move_to(c, tx - 50 * dir, base - 30);
    cairo_curve_to(c, tx - 10 * dir, base + 8, tx + 20 * dir, h - 10.0, tx + 45 * dir, h - 6.0);
    cairo_curve_to(c, tx + 30 * dir, base - 10, tx + 28 * dir, base - 30, tx + 25 * dir, base - 60);
    cairo_close_path(c);
  };
  // Body and tail are filled one after the other so their windings never cancel.
  auto path = [&](cairo_t* c) {
    RoundedRectPath(c, body, 70);
    cairo_fill(c);
    tail(c);
    cairo_fill(c);
  };
  DropShadow(cr, path, 0, 6, 9, Color{0.1f, 0.2f, 0.1f, 0.3f});
  // The rim first and the faces over it, so only its outer half shows and the seam
  // between body and tail disappears.
  for (auto shape : {std::function<void(cairo_t*)>([&](cairo_t* c) { RoundedRectPath(c, body, 70); }),
                     std::function<void(cairo_t*)>(tail)}) {
    shape(cr);
    Outline(cr, 10, rim);
    cairo_new_path(cr);
  }
  for (auto shape : {std::function<void(cairo_t*)>([&](cairo_t* c) { RoundedRectPath(c, body, 70); }),
                     std::function<void(cairo_t*)>(tail)}) {
    shape(cr);
    FillLinear(cr, 0, body.y, 0, h, top, bottom);
    cairo_new_path(cr);
  }
}

void DrawDot(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0, w * 0.4);
  FillRadial(cr, w * 0.4, h * 0.38, w * 0.5, Hex(0x9BE39A), Hex(0x3FA24A));
  cairo_new_path(cr);
}

// A soft round cushion under each emoji of the strip.
void DrawEmojiKey(cairo_t* cr, int w, int h) {
  double cx = w / 2.0, cy = h / 2.0 - 3, r = h * 0.44;
  ToyCircle(cr, cx, cy, r, Hex(0xFFF7D6));
}

content::bake::DrawPicture Emoji(char32_t codepoint) {
  return [codepoint](cairo_t* cr, int w, int h) {
    EmojiFont::Shared().Draw(cr, codepoint, w / 2.0, h / 2.0, h * 0.9);
  };
}

}  // namespace

void RegisterPhonePictures(content::bake::AssetRegistry& r) {
  using namespace content::bake;
  using namespace content::games::phone;
  const Labels sprites = {"Sprites"};
  for (int d = 0; d <= 9; ++d) {
    r.RegisterPicture(PhoneKeyAddress(d), sprites, {256, 256},
                      [d](cairo_t* c, int w, int h) { DrawDigitKey(c, w, h, d); });
    r.RegisterPicture(PhoneDigitAddress(d), sprites, {112, 160},
                      [d](cairo_t* c, int w, int h) { DrawDigit(c, w, h, d); });
  }
  r.RegisterPicture("PhoneCallKey.png", sprites, {256, 256},
                    [](cairo_t* c, int w, int h) { DrawHandsetKey(c, w, h, Hex(0x2BC95A), 0); });
  r.RegisterPicture("PhoneHangUpKey.png", sprites, {256, 256},
                    [](cairo_t* c, int w, int h) { DrawHandsetKey(c, w, h, Hex(0xFF4D5E), 135); });
  r.RegisterPicture("PhoneContactsKey.png", sprites, {256, 256}, DrawContactsKey);
  r.RegisterPicture("PhoneFaceRing.png", sprites, {512, 512}, DrawFaceRing);
  r.RegisterPicture("PhoneKeypadBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0x7FE3FF), Hex(0x56A8FF), Hex(0x2F7BFF), Hex(0xFFFFFF, 0.35f));
  });
  r.RegisterPicture("PhoneCallBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0x9BF59B), Hex(0x3FD18A), Hex(0x14A37A), Hex(0xFFFDE0, 0.4f));
  });
  r.RegisterPicture("PhoneIncomingBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0xFFB8E1), Hex(0xC77DFF), Hex(0x7A4BE0), Hex(0xFFF3A0, 0.4f));
  });
  r.RegisterPicture("PhoneContactsBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0xFFF1A1), Hex(0xFFC46B), Hex(0xFF8A5C), Hex(0xFFFFFF, 0.35f));
  });
  r.RegisterPicture("ChatBackground.png", sprites, {270, 480}, [](cairo_t* c, int w, int h) {
    DrawBackdrop(c, w, h, Hex(0xE6FFD0), Hex(0xC6F58A), Hex(0x8FD86A), Hex(0xFFFFFF, 0.45f));
  });
  const SpriteSettings bubble{.border = SpriteBorder{96, 110, 96, 90}};
  r.RegisterPicture(
      "ChatBubbleChild.png", sprites, {256, 256},
      [](cairo_t* c, int w, int h) {
        DrawBubble(c, w, h, Hex(0x8FD3FF), Hex(0x4DA3FF), Hex(0xFFFFFF, 0.8f), true);
      },
      bubble);
  r.RegisterPicture(
      "ChatBubbleDino.png", sprites, {256, 256},
      [](cairo_t* c, int w, int h) {
        DrawBubble(c, w, h, Hex(0xFFFFFF), Hex(0xF2FFE8), Hex(0x7CCF6A), false);
      },
      bubble);
  r.RegisterPicture("ChatTypingDot.png", sprites, {64, 64}, DrawDot);
  r.RegisterPicture("ChatEmojiKey.png", sprites, {224, 224}, DrawEmojiKey);
  r.RegisterPicture("ChatAvatar_Child.png", sprites, {256, 256}, Emoji(U'\U0001F9D2'));
  for (const ChatEmoji& e : ChatEmojis())
    r.RegisterPicture(ChatEmojiAddress(e), sprites, {160, 160}, Emoji(e.codepoint));
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture(
      "UpperPanel_AnimalCalling.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Hex(0x9BEBFF), Hex(0x2F7BFF), 0.4f)); },
      bar);
  r.RegisterPicture(
      "UpperPanel_DinoChat.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Hex(0xFFFFF0), Hex(0xC8F7B0), 0.4f)); },
      bar);
}

}  // namespace content::art
