#pragma once
// Colours for the baked art: hex literals, lighter and darker shades, and a cairo setter.
#include <cairo.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace content::art {

// 0xRRGGBB with a straight alpha.
engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f);
// Mixes towards white (amount 0..1), keeping alpha.
engine::Color Lighter(engine::Color c, float amount);
// Mixes towards black (amount 0..1), keeping alpha.
engine::Color Darker(engine::Color c, float amount);
engine::Color WithAlpha(engine::Color c, float alpha);
void SetColor(cairo_t* cr, engine::Color c);
void AddStop(cairo_pattern_t* pattern, double offset, engine::Color c);

// Bright, friendly pairs (light, deep) used for tiles and buttons.
struct ColorPair {
  engine::Color light;
  engine::Color deep;
};

}  // namespace content::art
