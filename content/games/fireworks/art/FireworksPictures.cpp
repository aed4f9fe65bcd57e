#include "content/games/fireworks/art/FireworksPictures.h"

#include <cmath>
#include <random>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/EmojiHalo.h"
#include "content/art/Paint.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/games/fireworks/FireworksTabs.h"

namespace content::games::fireworks {
namespace {

using namespace content::art;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// Deep blue at the top fading to violet at the horizon, a soft moon, a scatter of
// twinkling stars and rolling hills at the bottom, dark enough that every spark stands out.
void DrawNightSky(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillVertical3(cr, 0, h, Hex(0x070A2E), Hex(0x16135A), Hex(0x3A1F6E));
  std::mt19937 stars(7);
  std::uniform_real_distribution<double> unit(0, 1);
  const double px = w / 640.0;  // the stars were drawn for a sky 640 wide
  for (int i = 0; i < 90; ++i) {
    double x = unit(stars) * w, y = unit(stars) * h * 0.78, r = (0.8 + unit(stars) * 1.8) * px;
    SoftGlow(cr, x, y, r * 4, Hex(0xBFD4FF, 0.35f));
    CirclePath(cr, x, y, r);
    SetColor(cr, Hex(0xFFFFFF, 0.65f + 0.35f * static_cast<float>(unit(stars))));
    cairo_fill(cr);
  }
  SoftGlow(cr, w * 0.8, h * 0.16, w * 0.16, Hex(0xFFF4C8, 0.35f));
  CirclePath(cr, w * 0.8, h * 0.16, w * 0.055);
  FillRadial(cr, w * 0.79, h * 0.155, w * 0.06, Hex(0xFFFBE8), Hex(0xFFE7A0));
  // Two rows of hills, the far one lighter.
  auto hills = [&](double base, double height, double waves, double phase, Color colour) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    for (int x = 0; x <= w; x += 4) {
      double t = static_cast<double>(x) / w;
      cairo_line_to(cr, x, base - height * (0.5 + 0.5 * std::sin(t * waves * 2 * kPi + phase)));
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColor(cr, colour);
    cairo_fill(cr);
  };
  // High enough to show above the hub's tab panel.
  hills(h * 0.83, h * 0.06, 1.6, 0.8, Hex(0x2E1D63));
  hills(h * 0.88, h * 0.05, 2.3, 2.1, Hex(0x1C1245));
}

// A white spark: a bright core with a soft halo and a faint four-point flare, tinted by
// each particle's colour. `r` is the whole spark's radius; the picture keeps its middle.
void DrawSpark(cairo_t* cr, int w, int h) {
  double c = w / 2.0, r = c / kSparkCrop;
  SoftGlow(cr, c, c, r, Hex(0xFFFFFF, 0.55f));
  for (double angle : {0.0, kPi / 2}) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, angle);
    cairo_scale(cr, 1, 0.12);
    CirclePath(cr, 0, 0, r * 0.95);
    cairo_restore(cr);
    FillRadial(cr, c, c, r * 0.95, Hex(0xFFFFFF, 0.8f), Hex(0xFFFFFF, 0));
  }
  CirclePath(cr, c, c, r * 0.22);
  FillRadial(cr, c, c, r * 0.22, Hex(0xFFFFFF), Hex(0xFFFFFF, 0.6f));
  (void)h;
}

// A plump white five-point star with a glow, for the star trail and the collectables.
void DrawStar(cairo_t* cr, int w, int h) {
  double c = w / 2.0;
  SoftGlow(cr, c, c, c * 0.95, Hex(0xFFFFFF, 0.45f));
  auto star = [&](cairo_t* k) { StarPath(k, c, c * 1.04, c * 0.62, c * 0.3, 5); };
  OuterGlow(cr, star, c * 0.04, c * 0.1, Hex(0xFFFFFF, 0.7f));
  star(cr);
  FillRadial(cr, c, c * 0.9, c * 0.62, Hex(0xFFFFFF), Hex(0xE8ECFF));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  Outline(cr, c * 0.05, Hex(0xFFFFFF));
  cairo_new_path(cr);
  (void)h;
}

// A fountain launcher: a round glossy bowl on a short stand, in the launcher's colour,
// with a bright spout where the sparks come out.
void DrawLauncher(cairo_t* cr, int w, int h, Color colour) {
  double cx = w / 2.0;
  ToyRoundedRect(cr, {cx - w * 0.2, h * 0.55, w * 0.4, h * 0.38}, w * 0.08, Darker(colour, 0.15f));
  auto bowl = [&](cairo_t* k, double inset) {
    cairo_new_path(k);
    cairo_move_to(k, w * 0.06 + inset, h * 0.3 + inset * 0.5);
    cairo_curve_to(k, w * 0.1, h * 0.72, w * 0.9, h * 0.72, w * 0.94 - inset, h * 0.3 + inset * 0.5);
    cairo_close_path(k);
  };
  ToyShape(cr, bowl, {w * 0.06, h * 0.3, w * 0.88, h * 0.4}, colour);
  EllipsePath(cr, cx, h * 0.3, w * 0.44, h * 0.06);
  FillLinear(cr, 0, h * 0.24, 0, h * 0.36, Lighter(colour, 0.45f), Lighter(colour, 0.1f));
  SoftGlow(cr, cx, h * 0.22, w * 0.22, Hex(0xFFF6C0, 0.9f));
  for (int i = 0; i < 3; ++i) {
    double x = cx + (i - 1) * w * 0.22;
    StarPath(cr, x, h * 0.5, w * 0.07, w * 0.035, 5);
    SetColor(cr, Hex(0xFFFFFF, 0.85f));
    cairo_fill(cr);
  }
}

// A round glossy tab button in the tab's colour (the tab's emoji sits on it).
void DrawTabButton(cairo_t* cr, int w, int h, Color colour) {
  ToyCircle(cr, w / 2.0, h / 2.0 - 3, h * 0.44, colour);
}

// The bottom panel behind the tabs: a rounded band in a deep shade of the tab's colour
// with a bright rim along its top.
void DrawBottomPanel(cairo_t* cr, int w, int h, Color colour) {
  Box band{0, h * 0.1, static_cast<double>(w), h * 1.2};
  RoundedRectPath(cr, band, h * 0.35);
  FillVertical3(cr, band.y, h, Lighter(colour, 0.15f), Darker(colour, 0.35f), Darker(colour, 0.6f));
  cairo_set_line_width(cr, h * 0.05);
  SetColor(cr, Lighter(colour, 0.55f));
  cairo_stroke(cr);
}

// The upper panel in the tab's colour with little sparkles, the clock sits on it.
void DrawUpperPanel(cairo_t* cr, int w, int h, Color colour) {
  Box band{0, -h * 0.5, static_cast<double>(w), h * 1.45};
  RoundedRectPath(cr, band, h * 0.4);
  FillVertical3(cr, 0, h * 0.95, Darker(colour, 0.45f), Darker(colour, 0.1f), Lighter(colour, 0.2f));
  std::mt19937 sparkle(static_cast<unsigned>(colour.r * 1000));
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 14; ++i) {
    double x = unit(sparkle) * w, y = h * (0.3 + 0.5 * unit(sparkle)), r = h * (0.04 + 0.05 * unit(sparkle));
    if (std::abs(x - w / 2.0) < w * 0.22 || x < w * 0.2)
      continue;  // keep the clock and the back button clear
    StarPath(cr, x, y, r, r * 0.45, 4);
    SetColor(cr, Hex(0xFFFFFF, 0.75f));
    cairo_fill(cr);
  }
}

void DrawEmoji(cairo_t* cr, int w, int h, char32_t codepoint, double share) {
  EmojiFont::Shared().Draw(cr, codepoint, w / 2.0, h / 2.0, std::min(w, h) * share);
}

// The surprise box: the gift emoji with a warm glow around it.
void DrawSurpriseBox(cairo_t* cr, int w, int h) {
  EmojiOnHalo(cr, w, h, U'\U0001F381', 0.78, Hex(0xFFE07A, 0.75f));
}

}  // namespace

void RegisterFireworksPictures(bake::AssetRegistry& r) {
  const bake::Labels sprites = {"Sprites"};
  // As tall as the games show it (1.08 screens), so it is drawn texel for pixel.
  r.RegisterPicture("FireworksNightSky.png", sprites, {1384, 2076}, DrawNightSky);
  r.RegisterPicture("FireworkSpark.png", sprites, {64, 64}, DrawSpark);
  r.RegisterPicture("FireworkStar.png", sprites, {96, 96}, DrawStar);
  r.RegisterPicture("FireworksCircle.png", sprites, {256, 256}, [](cairo_t* c, int w, int h) {
    CirclePath(c, w / 2.0, h / 2.0, w / 2.0 - 1);
    SetColor(c, Color::White());
    cairo_fill(c);
  });
  r.RegisterPicture("SurpriseBox.png", sprites, {384, 384}, DrawSurpriseBox);
  r.RegisterPicture("DrawingGuideHand.png", sprites, {192, 192},
                    [](cairo_t* c, int w, int h) { DrawEmoji(c, w, h, U'\U0001F446', 0.9); });
  for (int i = 0; i < kFountainCount; ++i)
    r.RegisterPicture(FountainLauncherAddress(i), sprites, {256, 256},
                      [i](cairo_t* c, int w, int h) { DrawLauncher(c, w, h, Hex(FountainColour(i))); });
  const auto& tabs = FireworksTabs();
  for (size_t t = 0; t < tabs.size(); ++t) {
    const int tab = static_cast<int>(t);
    const Color colour = Hex(tabs[t].colour);
    const char32_t emoji = tabs[t].emoji;
    r.RegisterPicture(TabButtonAddress(tab), sprites, {192, 192},
                      [colour](cairo_t* c, int w, int h) { DrawTabButton(c, w, h, colour); });
    r.RegisterPicture(TabIconAddress(tab), sprites, {160, 160},
                      [emoji](cairo_t* c, int w, int h) { DrawEmoji(c, w, h, emoji, 0.86); });
    r.RegisterPicture(BottomPanelAddress(tab), sprites, {540, 140},
                      [colour](cairo_t* c, int w, int h) { DrawBottomPanel(c, w, h, colour); });
    r.RegisterPicture(UpperPanelAddress(tab), sprites, {540, 105},
                      [colour](cairo_t* c, int w, int h) { DrawUpperPanel(c, w, h, colour); });
  }
}

}  // namespace content::games::fireworks
