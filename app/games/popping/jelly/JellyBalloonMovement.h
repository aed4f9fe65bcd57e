#pragma once
// The jelly's sway, sideways while it rises (the template sets it), or up and down.
#include "app/games/popping/SineSway.h"

class JellyBalloonMovement : public SineSway {
 public:
  std::string TypeName() const override { return "JellyBalloonMovement"; }
};
