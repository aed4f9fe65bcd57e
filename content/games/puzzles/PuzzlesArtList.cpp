/*
 * Holds the picture tables of the two puzzle games and turns picture, dot, step and piece numbers
 * into asset file names. Each table is created on the first call and then returned by reference to
 * the same constant data. The address functions only join text and do not check that a number is
 * in range or that the file exists.
 */
#include "content/games/puzzles/PuzzlesArtList.h"

namespace content::games::puzzles {

// Dot pictures are numbered from 1 while the vector starts at 0, so picture 3 is the Car at index
// 2. An entry's position is its identity: inserting one in the middle shifts the number, and so
// the file names, of everything after it.
const std::vector<PuzzlePicture>& DotPictures() {
  // Animals, vehicles and fruit a toddler names, with shapes that read from their outline.
  static const std::vector<PuzzlePicture> kPictures = {
      {"Apple", U'\U0001F34E', 0xFF4D6D, 0xC9184A},      {"Fish", U'\U0001F420', 0xFFB703, 0xFB8500},
      {"Car", U'\U0001F697', 0xFF5C5C, 0xD62828},        {"Elephant", U'\U0001F418', 0x8EA8FF, 0x4361EE},
      {"Butterfly", U'\U0001F98B', 0x4CC9F0, 0x3A86FF},  {"Turtle", U'\U0001F422', 0x70E000, 0x38B000},
      {"Rocket", U'\U0001F680', 0xB5179E, 0x7209B7},     {"Star", U'\U00002B50', 0xFFD60A, 0xFFA200},
      {"Heart", U'\U00002764', 0xFF5D8F, 0xE0115F},      {"Whale", U'\U0001F433', 0x48CAE4, 0x0096C7},
      {"Strawberry", U'\U0001F353', 0xFF6B6B, 0xC1121F}, {"Train", U'\U0001F682', 0x6C757D, 0x343A40},
      {"Chick", U'\U0001F424', 0xFFD166, 0xF4A261},      {"Duck", U'\U0001F986', 0x52B788, 0x2D6A4F},
      {"Snail", U'\U0001F40C', 0xE76F51, 0xB5462B},      {"Pear", U'\U0001F350', 0x9EF01A, 0x55A630},
      {"Ladybug", U'\U0001F41E', 0xEF233C, 0x9D0208},    {"Sailboat", U'\U000026F5', 0x00B4D8, 0x0077B6},
      {"Dinosaur", U'\U0001F995', 0x80ED99, 0x2DC653},   {"Bus", U'\U0001F68C', 0xF9C74F, 0xF3722C},
      {"Crab", U'\U0001F980', 0xFF7F51, 0xD9480F},
  };
  return kPictures;
}

// Here numbers and indices agree, both starting at 0: puzzle 4 is the Pig and uses
// "PiecePuzzle_Card_4.png".
const std::vector<PuzzlePicture>& PiecePuzzles() {
  static const std::vector<PuzzlePicture> kPuzzles = {
      {"Lion", U'\U0001F981', 0xFFF3B0, 0xFFB347},       {"Panda", U'\U0001F43C', 0xD8F3DC, 0x74C69D},
      {"Unicorn", U'\U0001F984', 0xF8D7FF, 0xC77DFF},    {"Frog", U'\U0001F438', 0xCFF7FF, 0x4CC9F0},
      {"Pig", U'\U0001F437', 0xFFE5EC, 0xFF8FAB},        {"Monkey", U'\U0001F435', 0xFFF1C1, 0xF6BD60},
      {"FireEngine", U'\U0001F692', 0xE0F7FF, 0x90E0EF}, {"Tractor", U'\U0001F69C', 0xFFF6D6, 0x95D5B2},
      {"Airplane", U'\U00002708', 0xDDF4FF, 0x6FB1FC},   {"PoliceCar", U'\U0001F693', 0xFFF0F3, 0xFFB3C1},
      {"Watermelon", U'\U0001F349', 0xE9FFDB, 0x8BD17C}, {"Pineapple", U'\U0001F34D', 0xDFF7FF, 0x7BDFF2},
      {"Cherries", U'\U0001F352', 0xFFF8E1, 0xFFD166},   {"Banana", U'\U0001F34C', 0xE8E8FF, 0x9D8DF1},
      {"Puppy", U'\U0001F436', 0xFFEFD6, 0xFFAA5B},
  };
  return kPuzzles;
}

// The remainder cycles through 0 to 4: picture 1 gives 11, picture 4 gives 14, picture 5 drops
// back to 10 and picture 21 gives 11. The highest result, 14, stays below kMaxDotNumber.
int DotConnections(int number) { return 10 + (number % 5); }

// The picture and its dot places are paired only by sharing this number, which is written without
// leading zeros.
std::string DotPictureAddress(int number) { return "JoinTheDots_Picture_" + std::to_string(number) + ".png"; }
std::string DotPlacesAddress(int number) { return "JoinTheDots_Dots_" + std::to_string(number) + ".json"; }
std::string DotAddress(int label) { return "JoinTheDots_Dot_" + std::to_string(label) + ".png"; }

std::string DotCheerAddress(int step) { return "DotsCheer_" + std::to_string(step) + ".wav"; }

std::string PuzzleCardAddress(int index) { return "PiecePuzzle_Card_" + std::to_string(index) + ".png"; }
std::string PuzzleOutlineAddress(int index) {
  return "PiecePuzzle_Outline_" + std::to_string(index) + ".png";
}
// The underscore between the two numbers keeps names distinct: puzzle 1, piece 12 ends in "1_12",
// while puzzle 11, piece 2 ends in "11_2".
std::string PuzzlePieceAddress(int index, int piece) {
  return "PiecePuzzle_Piece_" + std::to_string(index) + "_" + std::to_string(piece) + ".png";
}
std::string PuzzleThumbAddress(int index) { return "PiecePuzzle_Thumb_" + std::to_string(index) + ".png"; }

}  // namespace content::games::puzzles
