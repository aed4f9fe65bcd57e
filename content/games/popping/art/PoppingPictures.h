#pragma once
// The popping games' pictures: jelly bubbles and sea creatures, shiny balloons and soap
// bubbles with their contents, the silicone pop-it toys, backgrounds, tabs and panels.
namespace content::bake {
class AssetRegistry;
}

namespace content::art::popping {

void RegisterJellyPictures(content::bake::AssetRegistry& registry);
void RegisterBalloonPictures(content::bake::AssetRegistry& registry);
void RegisterPopItPictures(content::bake::AssetRegistry& registry);

}  // namespace content::art::popping
