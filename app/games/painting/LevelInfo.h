#pragma once
// The picture chosen last in the level selection.
#include <string>

namespace PaintingGame {

struct LevelInfo {
  static inline std::string selectedLevel = "PaintingGames/Levels/Mix/Bear";
  static inline std::string MainLevelName;
  static inline std::string SubLevelName;
  static void Reset() {
    selectedLevel = "PaintingGames/Levels/Mix/Bear";
    MainLevelName.clear();
    SubLevelName.clear();
  }
};

}  // namespace PaintingGame
