#pragma once
// Steady travel in one direction (balloons and bubbles rise).
#include "engine/core/Component.h"

namespace PoppingGames::PopTheBalloon {

class MoveObject : public engine::Component {
 public:
  enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  Direction _moveDirection = Direction::Top;
  float _speed = 5;  // world units per second, 1 to 40

  std::string TypeName() const override { return "MoveObject"; }

 protected:
  void Update() override;
};

}  // namespace PoppingGames::PopTheBalloon
