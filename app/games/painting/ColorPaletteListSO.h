#pragma once
// The palette's colours, read from its atlas: sprite "i" shows colour i.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace PaintingGame {

class ColorPaletteListSO {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> spriteAtlas;  // sprites named "0", "1", …
  std::vector<engine::Color> colorPaletteList;

  // Rebuilds the list, one colour per atlas sprite in numeric name order, each sampled
  // 50 pixels in from its rectangle's bottom-left corner; logs "called: ".
  void LoodTheColorsFromAtlas();
  // The colour of one sprite at that point.
  static engine::Color SampleColor(const engine::Sprite& sprite);
};

}  // namespace PaintingGame
