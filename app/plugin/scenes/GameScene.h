#pragma once

namespace VedeZerEdodoz {

// A member's value is the scene's build index; 0 (start-up) has none, as the app never
// switches back to it.
enum class GameScene : int { SelectionScreen = 1, SubSelectionScreen = 2, GameScreen = 3, MoreApps = 6 };

}  // namespace VedeZerEdodoz
