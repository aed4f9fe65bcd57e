#pragma once
// Squashes the key's picture while it is held; on release it settles at
// `_scaleAfterRelease`, a little smaller than it was drawn, so a played key stays a touch
// pressed-in.
#include <string>

#include "app/games/music/KeyScaleEffect.h"

class MusicalInstrumentKeyScaleDownEffect : public KeyScaleEffect {
 public:
  float _scaleFactor = 0.75f;        // 0.5 .. 2
  float _scaleAfterRelease = 0.8f;   // 0.5 .. 0.99

  std::string TypeName() const override { return "MusicalInstrumentKeyScaleDownEffect"; }

 protected:
  float PressedScale() const override;
  float ReleasedScale() const override;
};
