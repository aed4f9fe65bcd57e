#pragma once
// A freed creature swimming out of the screen on its own; once it is past the left or
// right edge (plus a margin) it takes its jelly away with it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class JellyPopping;

class JellyIconMovement : public engine::Component {
 public:
  enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3 };

  Direction _moveDirection = Direction::Right;
  float _speed = 5;  // world units per second, 1 to 40
  float _directionalSpeed = 0;
  float xRange = 0;  // the full visible width

  std::string TypeName() const override { return "JellyIconMovement"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<JellyPopping> _jelly;
};
