/*
 * Keeps the pressed scale visible: a factor of 1 becomes 1.1.
 */
#include "app/games/music/MusicalInstrumentKeyScaleUpEffect.h"

#include <algorithm>

float MusicalInstrumentKeyScaleUpEffect::PressedScale() const { return std::clamp(_scaleFactor, 1.1f, 2.0f); }
