#pragma once
// On every palette button: what the button stands for (a colour, a glitter or a pattern).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace PaintingGame {

enum class MyPallateType { Color = 0, Glitter = 1, Pallete = 2 };

class ColorPlateScript : public engine::Component {
 public:
  MyPallateType myPallateType = MyPallateType::Color;
  engine::Color myColor = engine::Color::White();
  std::shared_ptr<engine::Sprite> mySprite;

  void Init(engine::Color colour, std::shared_ptr<engine::Sprite> sprite) {
    myColor = colour;
    mySprite = std::move(sprite);
  }
  std::string TypeName() const override { return "ColorPlateScript"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace PaintingGame
