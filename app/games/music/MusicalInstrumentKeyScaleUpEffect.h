#pragma once
// Swells the key's picture while it is held and brings it back to its drawn size on release.
#include <string>

#include "app/games/music/KeyScaleEffect.h"

class MusicalInstrumentKeyScaleUpEffect : public KeyScaleEffect {
 public:
  float _scaleFactor = 1.25f;  // 1.1 .. 2

  std::string TypeName() const override { return "MusicalInstrumentKeyScaleUpEffect"; }

 protected:
  float PressedScale() const override;
  float ReleasedScale() const override { return 1; }
};
