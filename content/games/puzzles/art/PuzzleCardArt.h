#pragma once
// The finished picture of a piece puzzle and the jigsaw cut that makes its four pieces.
// Pieces are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right; each inner
// edge has one knob whose side changes from puzzle to puzzle, so no two cuts look alike.
#include <cairo.h>

#include "content/games/puzzles/PuzzlesArtList.h"

namespace content::art {

// The card: a rounded square of `side` pixels at (x, y) with the puzzle's colours and
// its animal, vehicle or fruit.
void DrawPuzzleCard(cairo_t* cr, double x, double y, double side,
                    const games::puzzles::PuzzlePicture& picture);
// The outline of piece `piece` of puzzle `index` on a card of `side` pixels at (x, y).
void PiecePath(cairo_t* cr, double x, double y, double side, int index, int piece);
// The card's rounded-square outline.
void CardPath(cairo_t* cr, double x, double y, double side);

}  // namespace content::art
