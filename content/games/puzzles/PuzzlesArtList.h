#pragma once
// What the puzzle games show, shared by the bake (which draws it) and the templates
// (which look it up): the 21 dot-to-dot pictures, the 15 puzzle pictures, their addresses
// and the sizes both sides must agree on.
#include <cstdint>
#include <string>
#include <vector>

namespace content::games::puzzles {

struct PuzzlePicture {
  const char* name;     // "Apple"
  char32_t codepoint;   // the colour emoji that is the finished picture
  std::uint32_t light;  // card colours (puzzles) or outline colour (dots)
  std::uint32_t deep;
};

// Dot pictures 1..21, in game order.
const std::vector<PuzzlePicture>& DotPictures();
// Puzzles 0..14, in game order.
const std::vector<PuzzlePicture>& PiecePuzzles();

// --- join the dots
inline constexpr int kDotPicturePixels = 960;  // the finished picture, 125 pixels a unit
inline constexpr int kDotPixels = 112;
inline constexpr int kMaxDotNumber = 16;
// Connections around picture `number` (1..21): 10 to 14, so pictures differ in length.
int DotConnections(int number);
std::string DotPictureAddress(int number);  // "JoinTheDots_Picture_3.png"
// "JoinTheDots_Dots_3.json": the dots round picture 3, traced from its outline by the
// bake, as a flat list x0, y0, x1, y1, … in the picture's units (its centre at 0, 0).
std::string DotPlacesAddress(int number);
std::string DotAddress(int label);  // "JoinTheDots_Dot_7.png"
inline constexpr int kDotCheers = 8;
std::string DotCheerAddress(int step);  // "DotsCheer_3.wav"

// --- piece puzzle
inline constexpr int kCardPixels = 750;   // the finished card, 125 pixels a unit: 6 units
inline constexpr int kPieceMargin = 112;  // room round a quarter for its knobs
// Pieces are drawn at their placed size and shown at half that size on a scale of 1.
inline constexpr float kPiecePictureScale = 0.5f;
inline constexpr int kThumbPixels = 280;
std::string PuzzleCardAddress(int index);              // "PiecePuzzle_Card_4.png"
std::string PuzzleOutlineAddress(int index);           // "PiecePuzzle_Outline_4.png"
std::string PuzzlePieceAddress(int index, int piece);  // "PiecePuzzle_Piece_4_2.png"
std::string PuzzleThumbAddress(int index);             // "PiecePuzzle_Thumb_4.png"

}  // namespace content::games::puzzles
