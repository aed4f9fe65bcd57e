/*
 * Supplies the pressed and released scales, clamped: a _scaleAfterRelease of 1 comes out as 0.99.
 */
#include "app/games/music/MusicalInstrumentKeyScaleDownEffect.h"

#include <algorithm>

float MusicalInstrumentKeyScaleDownEffect::PressedScale() const {
  return std::clamp(_scaleFactor, 0.5f, 2.0f);
}
float MusicalInstrumentKeyScaleDownEffect::ReleasedScale() const {
  return std::clamp(_scaleAfterRelease, 0.5f, 0.99f);
}
