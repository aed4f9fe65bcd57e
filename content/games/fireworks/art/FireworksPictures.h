#pragma once
// The fireworks games' pictures: the night sky, the sparks and stars the particles are
// made of, the fountain launchers, the surprise box, the guide's hand and the hub's
// tabs and panels in each tab's colour.
#include "content/bake/AssetRegistry.h"

namespace content::games::fireworks {

void RegisterFireworksPictures(bake::AssetRegistry& registry);

}  // namespace content::games::fireworks
