#pragma once
// What a stamp of the brush does to the paint layer.
namespace PaintingGame {

enum class BrushType { Stroke = 0, Marker = 1, Spray = 2, Pattern = 3, Fill = 4, Mirror = 5, Eraser = 6, Clear = 7 };

}  // namespace PaintingGame
