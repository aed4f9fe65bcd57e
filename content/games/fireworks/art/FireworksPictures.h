#pragma once
// The fireworks games' pictures: the night sky, the sparks and stars the particles are
// made of, the fountain launchers, the surprise box, the guide's hand and the hub's
// tabs and panels in each tab's colour.
#include "content/bake/AssetRegistry.h"

namespace content::games::fireworks {

void RegisterFireworksPictures(bake::AssetRegistry& registry);

// The spark picture holds the middle of a spark only: its halo and flare tips have faded to
// almost nothing by three quarters of the way out, so the rest is left off and fewer pixels
// are blended for the same look. A spark meant to show `S` across is drawn `S * kSparkCrop`.
inline constexpr float kSparkCrop = 0.75f;

}  // namespace content::games::fireworks
