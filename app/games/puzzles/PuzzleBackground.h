#pragma once
// Paints the game's background through the frame's camera clear, which costs nothing,
// instead of a full-screen picture that the software rasteriser would fill every frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PuzzleBackground : public engine::Component {
 public:
  engine::Color colour = engine::Color::White();

  std::string TypeName() const override { return "PuzzleBackground"; }

 protected:
  void Start() override;
};
