#pragma once
// The jelly's straight travel: up, down, sideways or along a diagonal, by name, at a
// steady speed. It also tells the jelly which edge to watch for leaving the screen.
#include <array>
#include <string>

#include "engine/core/Component.h"

class JellyForwardMovement : public engine::Component {
 public:
  static inline const std::array<std::string, 8> _directions{"Top",        "Bottom",     "Left",
                                                             "Right",      "betTopRight", "betTopLeft",
                                                             "betBottomLeft", "betBottomRight"};

  std::string _movingDirection = "Top";
  float _speed = 5;  // world units per second, 1 to 40
  float _directionalSpeed = 0;

  std::string TypeName() const override { return "JellyForwardMovement"; }

 protected:
  void Update() override;
};
