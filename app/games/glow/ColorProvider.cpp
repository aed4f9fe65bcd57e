/*
 * Holds the fixed palette and builds the rainbow gradient from it on first use; later calls share
 * that one gradient.
 */
#include "app/games/glow/ColorProvider.h"

#include <algorithm>

const std::array<engine::Color, ColorProvider::kColorCount> ColorProvider::_colors = {{
    {1, 0, 0, 1},
    {0, 0.618f, 1, 1},
    {1, 0, 0.51f, 1},
    {0.955f, 1, 0, 1},
    {1, 0.239f, 0, 1},
    {0.209f, 1, 0, 1},
    {0, 0.9521215f, 1, 1},
    {0.583f, 0, 1, 1},
    {1, 0, 0.225f, 1},
}};

engine::Color ColorProvider::GetColor(int index) {
  // An index of -3 gives the first colour, 12 the ninth.
  return _colors[static_cast<std::size_t>(std::clamp(index, 0, kColorCount - 1))];
}

const engine::ColorGradient& ColorProvider::GetRainbowColor() {
  static const engine::ColorGradient kRainbow = [] {
    engine::ColorGradient g;
    // The keys sit at 0, 0.125 and so on up to 0.875.
    for (int i = 0; i < 8; ++i) g.colorKeys.push_back({i * 0.125f, GetColor(i)});
    g.alphaKeys = {{0, 1}, {1, 1}};
    return g;
  }();
  return kRainbow;
}

// Alpha counts too, so opaque black sums to 1 and is not the rainbow.
bool ColorProvider::IsRainbow(engine::Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }
