#pragma once
// A balloon's or bubble's gentle sway while it rises.
#include "app/games/popping/SineSway.h"

namespace PoppingGames::PopTheBalloon {

class BalloonEffect : public SineSway {
 public:
  std::string TypeName() const override { return "BalloonEffect"; }
};

}  // namespace PoppingGames::PopTheBalloon
