// The salon around the nails: the hand, five salon walls and the closing photo backdrop.
#include <cmath>
#include <cstdint>

#include "content/art/Blur.h"
#include "content/art/EmojiFont.h"
#include "content/art/Paint.h"
#include "content/art/Shapes.h"
#include "content/games/nails/NailsLayout.h"
#include "content/games/nails/art/NailsArtKit.h"

namespace content::art::nails {
namespace {

using namespace content::games::nails;
using engine::Color;

constexpr double kPi = 3.14159265358979323846;

// The hand picture spans this box of hand space (wrist at 0, 0).
constexpr double kHandLeft = -4.25, kHandRight = 3.15, kHandBottom = -0.6, kHandTop = 10.5;
constexpr double kHandPixelsPerUnit = 96;

// Hand space has y up and the canvas has y down, so Y measures from kHandTop. The wrist at (0, 0)
// lands on pixel (408, 1008): 4.25 * 96 across and 10.5 * 96 down. U scales lengths, so it has no
// offset.
struct HandCanvas {
  double X(double x) const { return (x - kHandLeft) * kHandPixelsPerUnit; }
  double Y(double y) const { return (kHandTop - y) * kHandPixelsPerUnit; }
  double U(double units) const { return units * kHandPixelsPerUnit; }
};

// Leaves a closed path for the caller to fill or outline. The wrist edge lies on kHandBottom, so
// the arm is cut off flush with the picture's lower edge; moving one means moving the other.
void PalmPath(cairo_t* cr, const HandCanvas& c) {
  cairo_new_path(cr);
  cairo_move_to(cr, c.X(-1.55), c.Y(-0.6));
  cairo_curve_to(cr, c.X(-1.6), c.Y(1.0), c.X(-2.55), c.Y(2.0), c.X(-2.45), c.Y(3.8));
  cairo_curve_to(cr, c.X(-2.4), c.Y(5.0), c.X(-2.0), c.Y(5.45), c.X(-0.6), c.Y(5.55));
  cairo_curve_to(cr, c.X(0.8), c.Y(5.6), c.X(2.2), c.Y(5.3), c.X(2.35), c.Y(4.2));
  cairo_curve_to(cr, c.X(2.5), c.Y(3.0), c.X(2.0), c.Y(1.4), c.X(1.65), c.Y(-0.6));
  cairo_close_path(cr);
}

// Draws the finger as one thick line with round caps, so it reaches half its width beyond both
// base and tip. It uses the caller's colour. f.width is in hand units, while widen is already in
// pixels.
void FingerStroke(cairo_t* cr, const HandCanvas& c, const FingerLayout& f, double widen) {
  cairo_new_path(cr);
  cairo_move_to(cr, c.X(f.base.x), c.Y(f.base.y));
  cairo_line_to(cr, c.X(f.tip.x), c.Y(f.tip.y));
  cairo_set_line_width(cr, c.U(f.width) + widen);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A soft cartoon hand, back up: palm and five round fingers with a warm outline, a little
// blush on the knuckles and a pink bed where each nail sits.
void DrawHand(cairo_t* cr, int, int) {
  const HandCanvas c;
  const Color skin = Hex(0xFFE3D3), rim = Hex(0xE9A58C), blush = Hex(0xFFB7A6, 0.55f);
  // Sets no colour, so the same shape serves as shadow, rim and skin. widen thickens only the
  // fingers; the palm is filled at its plain size.
  auto silhouette = [&](cairo_t* g, double widen) {
    PalmPath(g, c);
    cairo_fill(g);
    for (const FingerLayout& f : Fingers()) FingerStroke(g, c, f, widen);
  };
  DropShadow(
      cr, [&](cairo_t* g) { silhouette(g, 0); }, c.U(0.08), c.U(0.12), c.U(0.18),
      Color{0.35f, 0.1f, 0.2f, 0.35f});
  // The whole rim goes down before the skin, so the skin hides it where fingers meet the palm and
  // only the outer edge stays. The palm needs its own outline: half of the 0.16 units falls
  // outside it, matching the widened fingers.
  SetColor(cr, rim);
  silhouette(cr, c.U(0.16));
  PalmPath(cr, c);
  Outline(cr, c.U(0.16), rim);
  cairo_new_path(cr);
  SetColor(cr, skin);
  silhouette(cr, 0);
  // Light from the top left.
  PalmPath(cr, c);
  FillRadial(cr, c.X(-0.8), c.Y(4.0), c.U(3.5), Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0});
  cairo_new_path(cr);
  for (const FingerLayout& f : Fingers()) {
    const Point d = f.tip - f.base;
    // Knuckle creases halfway up, and a blush at the finger's root.
    const Point mid = f.base + d * 0.45f;
    // Angle from straight up, positive when the finger leans left: d = (-1, 1) gives 45 degrees.
    // Cairo's positive angles turn clockwise on a y-down canvas, hence the minus sign in the
    // rotation.
    const double tilt = std::atan2(-d.x, d.y);
    cairo_save(cr);
    cairo_translate(cr, c.X(mid.x), c.Y(mid.y));
    cairo_rotate(cr, -tilt);
    cairo_new_path(cr);
    // With y down, 1.5 pi points up, so this is the top 108 degrees of a circle: an arch bulging
    // towards the fingertip.
    cairo_arc(cr, 0, c.U(0.35), c.U(f.width * 0.32), kPi * 1.2, kPi * 1.8);
    cairo_set_line_width(cr, c.U(0.05));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, WithAlpha(rim, 0.6f));
    cairo_stroke(cr);
    cairo_restore(cr);
    SoftGlow(cr, c.X(f.base.x), c.Y(f.base.y + 0.1), c.U(f.width * 0.5), blush);
    // The nail bed, slightly larger than the nail.
    const Point o = NailOrigin(f);
    cairo_save(cr);
    cairo_translate(cr, c.X(o.x), c.Y(o.y));
    // FingerTilt is in degrees and cairo wants radians. In the turned frame negative y runs
    // towards the tip, so the bed spans from 1.10 s above the nail origin to 0.46 s below it.
    cairo_rotate(cr, -FingerTilt(f) * kPi / 180);
    const double s = c.U(f.nailScale);
    EllipsePath(cr, 0, -s * 0.32, s * 0.62, s * 0.78);
    SetColor(cr, Hex(0xF7B9B5, 0.7f));
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

struct SalonTheme {
  std::uint32_t wallTop, wallBottom, stripe, shelf, counterTop, counter, glow;
};

const SalonTheme kThemes[5] = {
    {0xFFD6EA, 0xFFA8CF, 0xFFE6F2, 0xE77FB0, 0xFFF3F8, 0xF28DBB, 0xFFFFFF},
    {0xE7D9FF, 0xC3A8FF, 0xF1E9FF, 0x9C7BE0, 0xFBF7FF, 0xB497F0, 0xFFF3B0},
    {0xD4FFF1, 0x9BEBD3, 0xE8FFF8, 0x49BFA0, 0xF4FFFB, 0x6FD6B6, 0xFFFFFF},
    {0xFFE9D1, 0xFFC79E, 0xFFF4E6, 0xE8935A, 0xFFF9F1, 0xF2A774, 0xFFF6C9},
    {0xD9F0FF, 0xA6D6FF, 0xEAF7FF, 0x5E9FE0, 0xF5FBFF, 0x7DB5EE, 0xFFFFFF},
};

const std::uint32_t kBottleColours[] = {0xFF3B6B, 0xFFC21F, 0x4DA3FF, 0x38D46A, 0xB45CFF,
                                        0xFF8FC7, 0x2ED3C6, 0xFF7A1F, 0x820000, 0xFFFFFF};

// A nail polish bottle standing at (x, base), `s` pixels tall.
void Bottle(cairo_t* cr, double x, double base, double s, Color polish) {
  // The body's 0.62 s and the 0.38 s of cap above it make up the full height s. The cap is drawn
  // 0.4 s tall so that it overlaps the body and leaves no gap.
  const double bw = s * 0.62, bh = s * 0.62;
  DropShadow(
      cr,
      [&](cairo_t* g) {
        RoundedRectPath(g, {x - bw / 2, base - bh, bw, bh}, s * 0.16);
      },
      0, s * 0.04, s * 0.06, Color{0.2f, 0.05f, 0.15f, 0.3f});
  RoundedRectPath(cr, {x - bw / 2, base - bh, bw, bh}, s * 0.16);
  FillLinear(cr, x - bw / 2, 0, x + bw / 2, 0, Lighter(polish, 0.25f), Darker(polish, 0.15f));
  Outline(cr, s * 0.03, Darker(polish, 0.35f));
  cairo_new_path(cr);
  RoundedRectPath(cr, {x - bw * 0.32, base - bh * 0.85, bw * 0.18, bh * 0.55}, s * 0.05);
  SetColor(cr, Color{1, 1, 1, 0.55f});
  cairo_fill(cr);
  RoundedRectPath(cr, {x - s * 0.14, base - bh - s * 0.38, s * 0.28, s * 0.4}, s * 0.07);
  FillLinear(cr, x - s * 0.14, 0, x + s * 0.14, 0, Hex(0x5A4A6E), Hex(0x2E2340));
  cairo_new_path(cr);
}

// y is both the top of the board and the base line of the bottles. Each bottle is centred in its
// fifth of the width. The colours run on from index first and wrap after ten: first = 12 shows
// colours 2 to 6.
void Shelf(cairo_t* cr, double x, double y, double width, const SalonTheme& t, int first) {
  for (int i = 0; i < 5; ++i) {
    const std::uint32_t colour = kBottleColours[(first + i) % 10];
    Bottle(cr, x + width * (i + 0.5) / 5, y, width / 5 * 0.95, Hex(colour));
  }
  // The board's measures follow the shelf's width (its art was laid out 120 pixels wide).
  const double k = width / 120.0, thick = 14 * k, lip = 8 * k;
  auto board = [&](cairo_t* g) { RoundedRectPath(g, {x - lip, y, width + 2 * lip, thick}, thick / 2); };
  DropShadow(cr, board, 0, 5 * k, 6 * k, Color{0.2f, 0.05f, 0.15f, 0.3f});
  board(cr);
  FillLinear(cr, 0, y, 0, y + thick, Lighter(Hex(t.shelf), 0.3f), Hex(t.shelf));
  cairo_new_path(cr);
}

void Plant(cairo_t* cr, double x, double base, double s) {
  for (int k = -2; k <= 2; ++k) {
    cairo_save(cr);
    // The leaves turn about a point 0.45 s above the base. The pot, drawn afterwards, rises to
    // 0.48 s and hides where they meet.
    cairo_translate(cr, x, base - s * 0.45);
    cairo_rotate(cr, k * 0.38);
    EllipsePath(cr, 0, -s * 0.35, s * 0.13, s * 0.38);
    FillLinear(cr, -s * 0.13, 0, s * 0.13, 0, Hex(0x6EDC7A), Hex(0x2FA24A));
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  RoundedRectPath(cr, {x - s * 0.28, base - s * 0.48, s * 0.56, s * 0.48}, s * 0.1);
  FillLinear(cr, x - s * 0.28, 0, x + s * 0.28, 0, Hex(0xFFFFFF), Hex(0xE6D9F2));
  Outline(cr, s * 0.026, Hex(0xC7B3DE));
  cairo_new_path(cr);
}

// A salon wall: striped wallpaper, a round lit mirror, shelves of polish, plants and a
// cushioned counter at the bottom where the hand rests.
void DrawSalon(cairo_t* cr, int w, int h, int number) {
  // number counts from 1 and must not be lower, or the index goes negative; 6 would wrap to the
  // first theme.
  const SalonTheme& t = kThemes[(number - 1) % 5];
  cairo_rectangle(cr, 0, 0, w, h);
  FillLinear(cr, 0, 0, 0, h, Hex(t.wallTop), Hex(t.wallBottom));
  cairo_new_path(cr);
  for (int i = 0; i < 9; ++i) {
    // At 1080 wide a column is 120 pixels and its stripe covers 30 to 90 of them. The stripes run
    // to 0.72 h, past the counter's top at 0.7 h, so the counter painted later hides their ends.
    cairo_rectangle(cr, i * w / 9.0 + w / 36.0, 0, w / 18.0, h * 0.72);
    SetColor(cr, WithAlpha(Hex(t.stripe), 0.45f));
    cairo_fill(cr);
  }
  // Motifs between the stripes: hearts, stars or sparkles depending on the room.
  for (int i = 0; i < 14; ++i) {
    // Fixed multipliers and remainders scatter the motifs without a random source, so each bake
    // gives the same wall. i = 1 lands at 0.37 w, 0.61 h; y stays under 0.68 h, clear of the
    // counter.
    const double x = ((i * 37) % 100) / 100.0 * w, y = (0.08 + ((i * 53) % 60) / 100.0) * h;
    StarPath(cr, x, y, w * 0.018, w * 0.008, number % 2 ? 4 : 5);
    SetColor(cr, Color{1, 1, 1, 0.55f});
    cairo_fill(cr);
  }
  // The mirror with its bulbs.
  const double mx = w * 0.5, my = h * 0.2, mr = w * 0.24;
  SoftGlow(cr, mx, my, mr * 1.6, WithAlpha(Hex(t.glow), 0.7f));
  // The frame is a full disc with the glass painted over it, leaving a ring 0.03 w wide. The bulbs
  // sit on its outer edge, 36 degrees apart.
  CirclePath(cr, mx, my, mr + w * 0.03);
  FillLinear(cr, 0, my - mr, 0, my + mr, Hex(0xFFE9A8), Hex(0xE8B64A));
  cairo_new_path(cr);
  CirclePath(cr, mx, my, mr);
  FillRadial(cr, mx - mr * 0.3, my - mr * 0.4, mr * 1.4, Hex(0xFFFFFF), Hex(0xCFEFFF));
  cairo_new_path(cr);
  cairo_move_to(cr, mx - mr * 0.55, my + mr * 0.1);
  cairo_line_to(cr, mx - mr * 0.1, my - mr * 0.45);
  cairo_set_line_width(cr, mr * 0.12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColor(cr, Color{1, 1, 1, 0.85f});
  cairo_stroke(cr);
  for (int k = 0; k < 10; ++k) {
    const double a = k * 2 * kPi / 10;
    const double bx = mx + std::cos(a) * (mr + w * 0.03), by = my + std::sin(a) * (mr + w * 0.03);
    SoftGlow(cr, bx, by, w * 0.03, Color{1, 1, 0.85f, 0.9f});
    CirclePath(cr, bx, by, w * 0.014);
    SetColor(cr, Hex(0xFFFBE6));
    cairo_fill(cr);
  }
  // Shelves either side of the mirror, and plants.
  Shelf(cr, w * 0.03, h * 0.38, w * 0.22, t, number);
  // Starts five colours after the shelf opposite, so the pair shows all ten colours once.
  Shelf(cr, w * 0.75, h * 0.38, w * 0.22, t, number + 5);
  Shelf(cr, w * 0.03, h * 0.52, w * 0.18, t, number + 2);
  Shelf(cr, w * 0.79, h * 0.52, w * 0.18, t, number + 7);
  Plant(cr, w * 0.12, h * 0.3, w * 0.14);
  Plant(cr, w * 0.88, h * 0.3, w * 0.14);
  // The counter with a soft towel.
  const double top = h * 0.7;
  cairo_rectangle(cr, 0, top, w, h - top);
  FillLinear(cr, 0, top, 0, h, Hex(t.counterTop), Hex(t.counter));
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, top, w, h * 0.012);
  SetColor(cr, Color{1, 1, 1, 0.8f});
  cairo_fill(cr);
  // Scattered sparkles on the counter.
  for (int i = 0; i < 8; ++i) {
    const double x = ((i * 41 + 7) % 100) / 100.0 * w, y = top + ((i * 29 + 13) % 100) / 100.0 * (h - top);
    StarPath(cr, x, y, w * 0.02, w * 0.008, 4);
    SetColor(cr, Color{1, 1, 1, 0.7f});
    cairo_fill(cr);
  }
}

// The closing photo: a sunburst of pink and gold with confetti and a camera flash glow.
void DrawPhotoBackdrop(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  FillRadial(cr, w * 0.5, h * 0.45, h * 0.7, Hex(0xFFF3C4), Hex(0xFF7FB8));
  cairo_new_path(cr);
  const double cx = w * 0.5, cy = h * 0.45;
  for (int k = 0; k < 18; ++k) {
    // Each ray is 10 degrees wide and starts 20 degrees after the last, so gaps and rays are
    // equal. Length h carries them past the corners of a 540 x 960 canvas, the farthest being
    // about 593 pixels from the centre.
    const double a0 = k * 2 * kPi / 18, a1 = a0 + kPi / 18;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0) * h, cy + std::sin(a0) * h);
    cairo_line_to(cr, cx + std::cos(a1) * h, cy + std::sin(a1) * h);
    cairo_close_path(cr);
    SetColor(cr, Color{1, 1, 1, 0.18f});
    cairo_fill(cr);
  }
  SoftGlow(cr, cx, cy, w * 0.6, Color{1, 1, 1, 0.8f});
  const std::uint32_t confetti[] = {0xFF3B6B, 0xFFC21F, 0x4DA3FF, 0x38D46A, 0xB45CFF, 0xFFFFFF};
  for (int i = 0; i < 60; ++i) {
    const double x = ((i * 61) % 100) / 100.0 * w, y = ((i * 37 + 11) % 100) / 100.0 * h;
    // Without the save and restore, each piece's move and turn would add to the ones before it.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    RoundedRectPath(cr, {-w * 0.012, -w * 0.006, w * 0.024, w * 0.012}, w * 0.004);
    SetColor(cr, Hex(confetti[i % 6]));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  EmojiFont::Shared().Draw(cr, U'\U0001F496', w * 0.16, h * 0.14, w * 0.16);
  EmojiFont::Shared().Draw(cr, U'\U00002728', w * 0.84, h * 0.12, w * 0.16);
  EmojiFont::Shared().Draw(cr, U'\U0001F31F', w * 0.86, h * 0.58, w * 0.13);
}

}  // namespace

void RegisterSalonPictures(content::bake::AssetRegistry& r) {
  // DrawHand ignores the size it is passed and scales by kHandPixelsPerUnit, so the picture's size
  // has to come from the same constants. The casts drop fractions: 710.4 x 1065.6 becomes 710 x
  // 1065.
  const int hw = static_cast<int>((kHandRight - kHandLeft) * kHandPixelsPerUnit);
  const int hh = static_cast<int>((kHandTop - kHandBottom) * kHandPixelsPerUnit);
  r.RegisterPicture("NailsHand.png", {"Sprites", "Nails"}, {hw, hh}, DrawHand);
  // The walls fill the 7.68-half-height view at the game's density.
  for (int n = 1; n <= 5; ++n)
    RegisterResourcePicture(r, BackgroundPath(n), {1080, 1920},
                            [n](cairo_t* c, int w, int h) { DrawSalon(c, w, h, n); });
  r.RegisterPicture("NailsPhotoBackdrop.png", {"Sprites", "Nails"}, {540, 960}, DrawPhotoBackdrop);
}

}  // namespace content::art::nails
