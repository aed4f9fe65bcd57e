#pragma once
// The rounded bar of a game's upper panel (and of the tab rows that match it): 6 px in
// from the sides, 4 from the top and 10 above the bottom, where its soft shadow falls;
// `light` at the top to `deep` at the bottom, with a thin white rim just inside. The frame
// tints its panel with its own colour, so games keep the bar light.
#include <cairo.h>

#include "content/art/Palette.h"

namespace content::art {

struct PanelBarLook {
  engine::Color light;
  engine::Color deep;
  engine::Color shadow;  // under the bar
  // Alpha of a white glassy sheen over the bar's upper 45 %, fading to nearly nothing;
  // 0: no sheen, and the rim follows the bar's outer edge as well.
  float gloss = 0;
};

// The look most games use: the shadow is `deep` darkened, at 45 %.
PanelBarLook PanelBarIn(engine::Color light, engine::Color deep, float gloss);

void PanelBar(cairo_t* cr, int w, int h, const PanelBarLook& look);

}  // namespace content::art
