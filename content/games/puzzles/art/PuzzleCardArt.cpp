#include "content/games/puzzles/art/PuzzleCardArt.h"

#include <cmath>

#include "content/art/Paint.h"
#include "content/art/Shapes.h"
#include "content/games/puzzles/art/StickerEmoji.h"

namespace content::art {

namespace {

using engine::Color;

struct P {
  double x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator*(P a, double s) { return {a.x * s, a.y * s}; }

// An edge from a to b with a knob bulging towards `bulge` (a unit vector, either way
// across the edge): a narrow neck and a round head, like a real jigsaw piece.
void KnobEdge(cairo_t* cr, P a, P b, P bulge) {
  P along{b.x - a.x, b.y - a.y};
  double length = std::hypot(along.x, along.y);
  P u = along * (1 / length), n = bulge;
  auto at = [&](double t, double out) { return a + u * (t * length) + n * (out * length); };
  P neckIn = at(0.4, 0), neckOut = at(0.6, 0);
  cairo_line_to(cr, neckIn.x, neckIn.y);
  P c1 = at(0.44, 0.08), c2 = at(0.3, 0.24), top = at(0.5, 0.24);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, top.x, top.y);
  P c3 = at(0.7, 0.24), c4 = at(0.56, 0.08);
  cairo_curve_to(cr, c3.x, c3.y, c4.x, c4.y, neckOut.x, neckOut.y);
  cairo_line_to(cr, b.x, b.y);
}

// The sign of each inner edge's knob for a puzzle: upper and lower vertical edge, left
// and right horizontal edge.
double Sign(int index, int edge) { return ((index >> edge) & 1) ? -1.0 : 1.0; }

}  // namespace

void CardPath(cairo_t* cr, double x, double y, double side) {
  RoundedRectPath(cr, Box{x, y, side, side}, side * 0.08);
}

void PiecePath(cairo_t* cr, double x, double y, double side, int index, int piece) {
  const double h = side / 2, s = side;
  auto p = [&](double px, double py) { return P{x + px, y + py}; };
  const P upperV{Sign(index, 0), 0}, lowerV{-Sign(index, 1), 0};
  const P leftH{0, -Sign(index, 2)}, rightH{0, Sign(index, 3)};
  cairo_new_path(cr);
  switch (piece) {
    case 0:
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + h, y);
      KnobEdge(cr, p(h, 0), p(h, h), upperV);
      KnobEdge(cr, p(h, h), p(0, h), leftH);
      break;
    case 1:
      cairo_move_to(cr, x + h, y);
      cairo_line_to(cr, x + s, y);
      cairo_line_to(cr, x + s, y + h);
      KnobEdge(cr, p(s, h), p(h, h), rightH);
      KnobEdge(cr, p(h, h), p(h, 0), upperV);
      break;
    case 2:
      cairo_move_to(cr, x, y + h);
      KnobEdge(cr, p(0, h), p(h, h), leftH);
      KnobEdge(cr, p(h, h), p(h, s), lowerV);
      cairo_line_to(cr, x, y + s);
      break;
    default:
      cairo_move_to(cr, x + h, y + h);
      KnobEdge(cr, p(h, h), p(s, h), rightH);
      cairo_line_to(cr, x + s, y + s);
      cairo_line_to(cr, x + h, y + s);
      KnobEdge(cr, p(h, s), p(h, h), lowerV);
      break;
  }
  cairo_close_path(cr);
}

void DrawPuzzleCard(cairo_t* cr, double x, double y, double side,
                    const games::puzzles::PuzzlePicture& picture) {
  const Color light = Hex(picture.light), deep = Hex(picture.deep);
  cairo_save(cr);
  CardPath(cr, x, y, side);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, side, side);
  FillRadial(cr, x + side * 0.5, y + side * 0.42, side * 0.75, Color::White(), light);
  cairo_new_path(cr);
  // A soft hill of the deeper colour for the picture to stand on, and a few bubbles.
  cairo_move_to(cr, x, y + side * 0.8);
  cairo_curve_to(cr, x + side * 0.3, y + side * 0.68, x + side * 0.7, y + side * 0.7, x + side,
                 y + side * 0.78);
  cairo_line_to(cr, x + side, y + side);
  cairo_line_to(cr, x, y + side);
  cairo_close_path(cr);
  SetColor(cr, WithAlpha(deep, 0.7f));
  cairo_fill(cr);
  const double kBubbles[][3] = {{0.14, 0.16, 0.06}, {0.86, 0.2, 0.045}, {0.8, 0.09, 0.03}, {0.1, 0.5, 0.035}};
  for (const auto& b : kBubbles) {
    CirclePath(cr, x + b[0] * side, y + b[1] * side, b[2] * side);
    SetColor(cr, WithAlpha(deep, 0.35f));
    cairo_fill(cr);
  }
  StickerEmoji(cr, picture.codepoint, x + side * 0.5, y + side * 0.5, side * 0.72, side * 0.018);
  cairo_restore(cr);
}

}  // namespace content::art
