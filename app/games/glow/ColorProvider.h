#pragma once
// The glow games' palette: nine bright colours for the colour toggles and a rainbow made
// of the first eight, which a stroke wears along its whole length.
//
// The active colour "rainbow" is written as transparent black, a colour no toggle offers.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/ColorGradient.h"

class ColorProvider {
 public:
  static constexpr int kColorCount = 9;
  static constexpr engine::Color kRainbowMarker{0, 0, 0, 0};

  // Palette colour `index`, the index clamped to the palette.
  static engine::Color GetColor(int index);
  static const engine::ColorGradient& GetRainbowColor();
  // Whether `colour` stands for the rainbow (nearly transparent black).
  static bool IsRainbow(engine::Color colour);

  static const std::array<engine::Color, kColorCount> _colors;
};
