#pragma once
// The freed creature's own sway while it swims out of its popped bubble.
#include "app/games/popping/SineSway.h"

class JellyIconBalloonEffect : public SineSway {
 public:
  std::string TypeName() const override { return "JellyIconBalloonEffect"; }

 protected:
  void Update() override;
};
