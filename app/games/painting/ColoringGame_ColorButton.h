#pragma once
// A colour button that only clicks: the toggles choose the colour.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ColoringGame_ColorButton : public engine::Component {
 public:
  void SelectCurrentColor();
  engine::Color color() const { return _color; }
  std::string TypeName() const override { return "ColoringGame_ColorButton"; }

 protected:
  void Start() override;

 private:
  engine::Color _color = engine::Color::White();
};
