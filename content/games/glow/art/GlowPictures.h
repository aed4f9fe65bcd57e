#pragma once
namespace content::bake {
class AssetRegistry;
}

namespace content::art {

// The glow games' swatches, buttons, tabs, guides, sparkle and panels.
void RegisterGlowPictures(content::bake::AssetRegistry& registry);

}  // namespace content::art
