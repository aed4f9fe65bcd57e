#pragma once
// Drawing helpers the popping pictures share.
#include <cairo.h>

#include <cstdint>

#include "engine/core/Math.h"

namespace content::art::popping {

inline constexpr double kPi = 3.14159265358979323846;

// An emoji, recoloured to `tint`'s hue when `tint` is not 0 (the same creature in
// another colour).
void TintedEmoji(cairo_t* cr, char32_t codepoint, double cx, double cy, double size, std::uint32_t tint);
// A clear glossy sphere: faint in the middle so what is inside shows, brighter at the rim,
// with a window highlight. `sheen` colours the rim (a soap film's rainbow or the sea's blue).
void GlassSphere(cairo_t* cr, double cx, double cy, double r, engine::Color rim, engine::Color sheen);
// A sky or sea wash with soft glowing spots.
void Wash(cairo_t* cr, int w, int h, engine::Color top, engine::Color bottom, engine::Color spots);

// The backdrops are laid out on 540 x 720 and baked as 720 x 960 textures: on a 540 x 960
// screen, the one the games are tuned for, the template shows them at one texel a pixel
// (which the rasteriser shades fastest, point-sampled). This draws one so, scaled up.
inline constexpr int kBackdropLayoutW = 540, kBackdropLayoutH = 720;
inline constexpr int kBackdropTextureW = 720, kBackdropTextureH = 960;
void DrawBackdropLaidOut(cairo_t* cr, int w, int h, void (*draw)(cairo_t*, int, int));

}  // namespace content::art::popping
