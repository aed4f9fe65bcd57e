/*
 * Hands its colour to the game frame once, at Start.
 */
#include "app/games/puzzles/PuzzleBackground.h"

#include "app/games/common/GameFrame.h"

void PuzzleBackground::Start() { GameFrame::SetBgColor(colour); }
