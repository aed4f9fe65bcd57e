#pragma once
// The picture categories; their member names are also button and folder names.
#include <string>

namespace PaintingGame {

enum class PaintingLevelName { Birds = 0, Cats = 1, MixAnimals = 2, Christmas = 3, Eggs = 4, vehicals = 5, Food = 6, Fruits = 7, Fish = 8 };

inline std::string NameOf(PaintingLevelName level) {
  static const char* const kNames[] = {"Birds", "Cats", "MixAnimals", "Christmas", "Eggs",
                                       "vehicals", "Food", "Fruits", "Fish"};
  int i = static_cast<int>(level);
  return i >= 0 && i < 9 ? kNames[i] : "";
}

}  // namespace PaintingGame
