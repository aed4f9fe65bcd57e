#pragma once
// The painting games' buttons, panels and backgrounds.
namespace content::bake {
class AssetRegistry;
}

namespace content::art::painting {

void RegisterInterface(content::bake::AssetRegistry& r);

}  // namespace content::art::painting
