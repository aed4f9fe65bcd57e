/*
 * Paints the fidget spinner's pictures with cairo and hands them, with its sounds, to the bake
 * registry. RegisterAssets is the way in: it passes on drawing and synthesis callbacks, each under
 * the address by which the templates later ask for the result. The lobe positions and sizes come
 * from LayoutOf, which SpinnerOutline also reads, so the outline the template draws through fits
 * what is painted here. Ink added outside that shape would be cut off on screen.
 */
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Palette.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/bake/AssetRegistry.h"
#include "content/games/fidget/FidgetGames.h"
#include "content/games/fidget/SpinnerLooks.h"
#include "content/games/fidget/SpinnerShape.h"
#include "content/games/fidget/sound/SpinnerSounds.h"

namespace content::games::fidget {

namespace {

using namespace content::art;
using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// A silver ball bearing: a ring of shining metal round a coloured cap.
void Bearing(cairo_t* cr, double cx, double cy, double r, Color cap, char32_t sticker) {
  CirclePath(cr, cx, cy, r);
  FillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.4, Hex(0xFFFFFF), Hex(0x8E97A8));
  Outline(cr, r * 0.06, Hex(0x6B7384));
  // The path is cleared between steps so that the cap's circle is not added to the ring's.
  cairo_new_path(cr);
  CirclePath(cr, cx, cy, r * 0.72);
  FillRadial(cr, cx - r * 0.2, cy - r * 0.25, r * 0.9, Lighter(cap, 0.45f), cap);
  cairo_new_path(cr);
  if (sticker) EmojiFont::Shared().Draw(cr, sticker, cx, cy, r * 1.1);
}

// The spinner from above: a rounded body with a bearing in each lobe and one at the hub.
void DrawSpinner(cairo_t* cr, int w, int h, const SpinnerLook& look) {
  const double cx = w / 2.0, cy = h / 2.0;
  const SpinnerLayout layout = LayoutOf(look);
  const int n = layout.lobes;
  const double reach = w * layout.reach;  // hub to lobe centre
  const double lobe = w * layout.lobe;
  // Only builds the path, so the shadow, the rim and the fill share one shape. Each disc opens its
  // own sub-path, because cairo_arc would otherwise draw a straight line to it from the last
  // point. The factors 0.72 and 1.38 are also those of LayoutOf's body and arm; SpinnerOutline
  // uses those fields, so the two places must change together.
  auto body = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy, reach * 0.72, 0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
      // Starts at the top, since y runs down here, and goes clockwise: three lobes lie at -90, 30
      // and 150 degrees. LobeAngle gives the same places with y up.
      const double a = -kPi / 2 + i * 2 * kPi / n;
      cairo_new_sub_path(c);
      cairo_arc(c, cx + std::cos(a) * reach, cy + std::sin(a) * reach, lobe * 1.38, 0, 2 * kPi);
    }
  };
  DropShadow(cr, body, 0, w * kShadowDrop, w * kShadowBlur, Color{0, 0, 0, 0.35f});
  // The rim first, then the body over it, so only the outer edge shows.
  body(cr);
  // The line is centred on the body's edge, so half of it lies outside: on a 640-pixel picture
  // 15.36 wide, 7.68 beyond the edge. SpinnerOutline allows for this with kRim / 2.
  Outline(cr, w * kRim, Darker(Hex(look.body[1]), 0.25f));
  cairo_new_path(cr);
  body(cr);
  // The lobe discs overlap the hub disc. All arcs run the same way, so the winding rule fills the
  // overlaps, where even-odd would leave holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  FillRadial(cr, cx - w * 0.12, cy - w * 0.15, w * 0.55, Hex(look.body[0]), Hex(look.body[1]));
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / n;
    // A look's own sticker wins. Without one, a white first cap selects the friends' faces, so
    // Friends gets them while Rainbow, whose first cap is 0xFFD23F, stays plain.
    const char32_t sticker = look.sticker ? look.sticker : (look.caps[0] == 0xFFFFFF ? kFriendFaces[i % 3] : 0);
    Bearing(cr, cx + std::cos(a) * reach, cy + std::sin(a) * reach, lobe, Hex(look.caps[i % 3]), sticker);
  }
  Bearing(cr, cx, cy, w * 0.11, Hex(0xFFFFFF), 0);
  CirclePath(cr, cx, cy, w * 0.05);
  FillRadial(cr, cx - w * 0.015, cy - w * 0.02, w * 0.06, Hex(look.body[0]), Hex(look.body[1]));
  cairo_new_path(cr);
}

void DrawBackground(cairo_t* cr, int w, int h, const SpinnerLook& look) {
  static const GlowSpot kSpots[] = {{0.18, 0.14, 0.3, 0xFFFFFF}, {0.85, 0.32, 0.32, 0xFFFFFF},
                                    {0.2, 0.7, 0.26, 0xFFFFFF}, {0.8, 0.88, 0.3, 0xFFFFFF}};
  GlowingSky(cr, w, h, Hex(look.sky[0]), Hex(look.sky[1]), Hex(look.sky[2]), kSpots, 0.35f);
}

void DrawPanel(cairo_t* cr, int w, int h, Color light, Color deep, double radius) {
  // The 6-pixel inset leaves room for the shadow inside the picture.
  const Box bar{6, 6, w - 12.0, h - 12.0};
  auto path = [&](cairo_t* c) { RoundedRectPath(c, bar, radius); };
  DropShadow(cr, path, 0, 4, 6, WithAlpha(Darker(deep, 0.5f), 0.45f));
  path(cr);
  FillLinear(cr, 0, bar.y, 0, bar.y + bar.h, light, deep);
  // Inset by 3 with a radius smaller by 3, so the light line stays parallel to the panel's edge
  // round the corners.
  RoundedRectPath(cr, Box{bar.x + 3, bar.y + 3, bar.w - 6, bar.h - 6}, radius - 3);
  Outline(cr, 4, Color{1, 1, 1, 0.6f});
  cairo_new_path(cr);
}

// The chosen button: a golden tile with a glow, so the child sees which spinner is on.
void DrawHighlighter(cairo_t* cr, int w, int h) {
  SoftGlow(cr, w / 2.0, h / 2.0, w * 0.5, Hex(0xFFF6B0, 0.9f));
  // Same box and corner radius as the plain button tile, so swapping one sprite for the other does
  // not shift the button's shape.
  ToyRoundedRect(cr, Box{14, 14, w - 28.0, h - 28.0}, w * 0.24, Hex(0xFFC531));
}

void DrawCircle(cairo_t* cr, int w, int h) {
  CirclePath(cr, w / 2.0, h / 2.0, w / 2.0 - 1);
  // White, because the template gives the circle its theme colour by tinting the image.
  SetColor(cr, Color::White());
  cairo_fill(cr);
}

void RegisterPictures(bake::AssetRegistry& r) {
  const bake::Labels sprites = {"Sprites"};
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  for (int i = 0; i < kSpinnerCount; ++i) {
    const SpinnerLook& look = kSpinnerLooks[i];
    r.RegisterPicture(SpinnerAddress(i), sprites, {640, 640},
                      [look](cairo_t* c, int w, int h) { DrawSpinner(c, w, h, look); });
    r.RegisterPicture(SpinnerBackgroundAddress(i), sprites, {270, 480},
                      [look](cairo_t* c, int w, int h) { DrawBackground(c, w, h, look); });
    const Color light = Hex(look.panel[0]), deep = Hex(look.panel[1]);
    // The colours are captured by value: they are locals of this loop pass, and the callback must
    // not depend on them still existing when it runs.
    r.RegisterPicture(
        SpinnerUpperPanelAddress(i), sprites, {256, 160},
        [light, deep](cairo_t* c, int w, int h) { DrawPanel(c, w, h, light, deep, 48); }, bar);
    r.RegisterPicture(
        SpinnerBottomPanelAddress(i), sprites, {256, 192},
        [light, deep](cairo_t* c, int w, int h) { DrawPanel(c, w, h, Lighter(light, 0.3f), deep, 56); }, bar);
    r.RegisterPicture(SpinnerButtonAddress(i), sprites, {224, 224}, [light](cairo_t* c, int w, int h) {
      ToyRoundedRect(c, Box{14, 14, w - 28.0, h - 28.0}, w * 0.24, Lighter(light, 0.45f));
    });
  }
  r.RegisterPicture("SpinnerHighlighter.png", sprites, {224, 224}, DrawHighlighter);
  r.RegisterPicture("SpinnerCircle.png", sprites, {256, 256}, DrawCircle);
}

}  // namespace

void RegisterAssets(bake::AssetRegistry& registry) {
  RegisterPictures(registry);
  const bake::Labels audio = {"Audios"};
  // The hum needs a lambda to bind its argument; the other sounds take none and are passed
  // directly.
  registry.RegisterSound("SpinnerHum_0.wav", audio, [] { return sound::SpinnerHum(false); });
  registry.RegisterSound("SpinnerHum_1.wav", audio, [] { return sound::SpinnerHum(true); });
  registry.RegisterSound("SpinnerFlick.wav", audio, sound::SpinnerFlick);
  registry.RegisterSound("SpinnerReverse.wav", audio, sound::SpinnerReverse);
  registry.RegisterSound("SpinnerSwap.wav", audio, sound::SpinnerSwap);
}

}  // namespace content::games::fidget
