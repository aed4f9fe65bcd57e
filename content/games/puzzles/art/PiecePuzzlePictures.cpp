/*
 * Draws and registers the piece puzzle's pictures: for each puzzle a full card, an empty board, a
 * thumbnail and four loose pieces, then the shared wallpaper, tray, button and top bar. Boards and
 * pieces take their cut from PiecePath with the same puzzle index, so a piece fits its place on
 * the board. A loose piece is the whole card drawn through a piece-shaped clip, with the card
 * shifted so that the wanted quarter lands inside the small picture. The draw functions share one
 * cairo context per picture, so they restore clips and clear paths before moving on.
 */
#include <cmath>

#include "content/art/Blur.h"
#include "content/art/Paint.h"
#include "content/art/PanelBar.h"
#include "content/art/Shapes.h"
#include "content/art/Toy.h"
#include "content/games/puzzles/PuzzlesArtList.h"
#include "content/games/puzzles/art/PuzzleCardArt.h"
#include "content/games/puzzles/art/PuzzlesPictures.h"

namespace content::art {
namespace {

using content::bake::SpriteBorder;
using content::bake::SpriteSettings;
using engine::Color;
using namespace content::games::puzzles;

// Half the card's side, which is the side of one piece before its knobs are added.
constexpr double kQuarter = kCardPixels / 2.0;

// Where the card's corner lies on a piece's picture, so that the piece's quarter sits in
// the middle with room for knobs all round.
void CardOriginForPiece(int piece, double& x, double& y) {
  // Odd pieces are in the right column and pieces 2 and 3 in the lower row. For piece 3 both
  // coordinates are kPieceMargin - kQuarter, so the card's centre, where that piece starts, lands
  // at (kPieceMargin, kPieceMargin).
  x = kPieceMargin - (piece % 2 == 1 ? kQuarter : 0);
  y = kPieceMargin - (piece >= 2 ? kQuarter : 0);
}

// Works in three passes: shadow, card face, rim. A knob reaches out 0.24 of its edge, so
// kPieceMargin must exceed 0.24 * kQuarter plus the shadow's spread, or the picture's border cuts
// it off.
void DrawPiece(cairo_t* cr, int index, int piece) {
  const PuzzlePicture& picture = PiecePuzzles()[index];
  double x, y;
  CardOriginForPiece(piece, x, y);
  auto shape = [&](cairo_t* c) { PiecePath(c, x, y, kCardPixels, index, piece); };
  cairo_save(cr);
  // The shadow is drawn into a group so the clip set afterwards trims the finished result. That
  // clip is the card grown by 20 pixels a side, which lets the soft edge spill past the card.
  cairo_push_group(cr);
  DropShadow(cr, shape, 0, 6, 8, Color{0.15f, 0.1f, 0.3f, 0.4f});
  cairo_pop_group_to_source(cr);
  // Only the corner the card rounds off is cut from the shadow; below the piece it shows.
  CardPath(cr, x - 20, y - 20, kCardPixels + 40);
  cairo_clip(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_save(cr);
  // DrawPuzzleCard paints the whole card, and this clip keeps only the part inside the piece.
  shape(cr);
  cairo_clip(cr);
  DrawPuzzleCard(cr, x, y, kCardPixels, picture);
  cairo_restore(cr);
  // A bright rim so each piece reads as a chunky toy piece on the tray.
  cairo_save(cr);
  // Clipping to the card rounds the rim at the card's corner and drops the half of the stroke that
  // falls outside the card. Along the knobbed inner edges the full 7 pixels remain.
  CardPath(cr, x, y, kCardPixels);
  cairo_clip(cr);
  shape(cr);
  Outline(cr, 7, Color{1, 1, 1, 0.95f});
  // cairo_restore does not bring back an earlier path, so the path is cleared by hand before
  // anything else is drawn.
  cairo_new_path(cr);
  cairo_restore(cr);
}

// The empty board: the picture faint, with each piece's place marked by a dashed line.
void DrawOutline(cairo_t* cr, int w, int index) {
  const PuzzlePicture& picture = PiecePuzzles()[index];
  const double side = w;
  CardPath(cr, 0, 0, side);
  SetColor(cr, Color{1, 1, 1, 0.85f});
  cairo_fill(cr);
  // The card is made of overlapping layers. Grouping them fades the picture as a whole; fading
  // each layer alone would let the lower ones show through.
  cairo_push_group(cr);
  DrawPuzzleCard(cr, 0, 0, side, picture);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.28);
  const double dash[] = {22, 14};
  for (int piece = 0; piece < 4; ++piece) {
    cairo_save(cr);
    CardPath(cr, 0, 0, side);
    cairo_clip(cr);
    PiecePath(cr, 0, 0, side, index, piece);
    // The dash, 22 on and 14 off, belongs to the saved state, so the restore below ends it and the
    // card's border comes out solid.
    cairo_set_dash(cr, dash, 2, 0);
    Outline(cr, 7, WithAlpha(Darker(Hex(picture.deep), 0.2f), 0.85f));
    cairo_new_path(cr);
    cairo_restore(cr);
  }
  // Inset by half the line width: an 8 pixel stroke centred 4 pixels in has its outer side exactly
  // on the card's edge.
  CardPath(cr, 4, 4, side - 8);
  Outline(cr, 8, WithAlpha(Darker(Hex(picture.deep), 0.2f), 0.9f));
  cairo_new_path(cr);
}

void DrawThumb(cairo_t* cr, int w, int index) {
  // The card sits slightly high to leave room for its shadow. At w = 200 the side is 180, x is 10
  // and y is 6, which leaves 14 pixels below.
  const double side = w * 0.9, x = (w - side) / 2, y = (w - side) / 2 - w * 0.02;
  DropShadow(
      cr, [&](cairo_t* c) { CardPath(c, x, y, side); }, 0, 5, 6, Color{0.15f, 0.1f, 0.3f, 0.4f});
  DrawPuzzleCard(cr, x, y, side, PiecePuzzles()[index]);
  CardPath(cr, x + 3, y + 3, side - 6);
  Outline(cr, 6, Color::White());
  cairo_new_path(cr);
}

void DrawWallpaper(cairo_t* cr, int w, int h) {
  static const GlowSpot kSpots[] = {{0.2, 0.15, 0.4, 0xFFFFFF},
                                    {0.85, 0.35, 0.35, 0xE0FFF0},
                                    {0.15, 0.7, 0.35, 0xFFF6D8},
                                    {0.8, 0.88, 0.4, 0xFFFFFF}};
  GlowingSky(cr, w, h, Hex(0xC6F6E0), Hex(0xE6FBF2), Hex(0xFFF3D6), kSpots, 0.6f);
}

// The tray the loose pieces wait on: a soft white panel, 9-sliced.
void DrawTray(cairo_t* cr, int w, int h) {
  // The 8 pixel inset leaves room for the shadow. Inset and corner radius make 64 pixels, which
  // must stay within the 72 pixel slice border or the corners would stretch.
  const Box box{8, 8, w - 16.0, h - 16.0};
  DropShadow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, box, 56); }, 0, 4, 6, Color{0.1f, 0.3f, 0.2f, 0.25f});
  RoundedRectPath(cr, box, 56);
  SetColor(cr, Color{1, 1, 1, 0.6f});
  cairo_fill_preserve(cr);
  Outline(cr, 5, Color{1, 1, 1, 0.9f});
  cairo_new_path(cr);
}

// The in-game button back to the thumbnails: four little cards on a round key.
void DrawGridButton(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0 - 4, r = h * 0.42;
  ToyCircle(cr, cx, cy, r, Hex(0x21A77A));
  // Two cells and a gap span 0.94 of r, centred on the key. Column is i % 2 and row is i < 2, so
  // the cards run left to right, upper row first.
  const double cell = r * 0.42, gap = r * 0.1;
  for (int i = 0; i < 4; ++i) {
    double x = cx + (i % 2 == 0 ? -cell - gap / 2 : gap / 2), y = cy + (i < 2 ? -cell - gap / 2 : gap / 2);
    auto square = [&](cairo_t* c) { RoundedRectPath(c, Box{x, y, cell, cell}, cell * 0.25); };
    DropShadow(cr, square, 0, 4, 4, Hex(0x0B5A3F, 0.5f));
    square(cr);
    SetColor(cr, Color::White());
    cairo_fill(cr);
  }
}

}  // namespace

void RegisterPiecePuzzlePictures(content::bake::AssetRegistry& r) {
  const content::bake::Labels sprites = {"Sprites"};
  // Must match CardOriginForPiece: half a card with one margin on either side.
  const int pieceSide = kCardPixels / 2 + 2 * kPieceMargin;
  // The index also sets which way the knobs point, so reordering PiecePuzzles() changes the cuts
  // as well as the addresses. The lambdas capture by value and stay valid after the loop.
  for (int i = 0; i < static_cast<int>(PiecePuzzles().size()); ++i) {
    const PuzzlePicture picture = PiecePuzzles()[i];
    r.RegisterPicture(PuzzleCardAddress(i), sprites, {kCardPixels, kCardPixels},
                      [picture](cairo_t* c, int w, int) { DrawPuzzleCard(c, 0, 0, w, picture); });
    r.RegisterPicture(PuzzleOutlineAddress(i), sprites, {kCardPixels, kCardPixels},
                      [i](cairo_t* c, int w, int) { DrawOutline(c, w, i); });
    r.RegisterPicture(PuzzleThumbAddress(i), sprites, {kThumbPixels, kThumbPixels},
                      [i](cairo_t* c, int w, int) { DrawThumb(c, w, i); });
    for (int piece = 0; piece < 4; ++piece)
      r.RegisterPicture(PuzzlePieceAddress(i, piece), sprites, {pieceSide, pieceSide},
                        [i, piece](cairo_t* c, int, int) { DrawPiece(c, i, piece); });
  }
  r.RegisterPicture("PiecePuzzle_Wallpaper.png", sprites, {360, 640}, DrawWallpaper);
  r.RegisterPicture("PiecePuzzle_Tray.png", sprites, {256, 256}, DrawTray,
                    SpriteSettings{.border = SpriteBorder{72, 72, 72, 72}});
  r.RegisterPicture("PiecePuzzle_GridButton.png", sprites, {220, 220}, DrawGridButton);
  const SpriteSettings bar{.border = SpriteBorder{60, 60, 60, 60}};
  r.RegisterPicture(
      "UpperPanel_Puzzle.png", sprites, {256, 160},
      [](cairo_t* c, int w, int h) { PanelBar(c, w, h, PanelBarIn(Hex(0xFFFFFF), Hex(0xD2F5FF), 0)); }, bar);
}

}  // namespace content::art
