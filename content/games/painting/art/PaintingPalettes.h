#pragma once
// The palette buttons, pattern and glitter tiles and the brush tip.
namespace content::bake {
class AssetRegistry;
}

namespace content::art::painting {

void RegisterPalettes(content::bake::AssetRegistry& r);

}  // namespace content::art::painting
