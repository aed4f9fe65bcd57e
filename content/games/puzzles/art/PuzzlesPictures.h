#pragma once
// The puzzle games' pictures: the dot game's dots, outline, finished pictures, arrows and
// wallpaper, and the piece puzzle's cards, outlines, pieces, thumbnails and buttons.
#include "content/art/Palette.h"
#include "content/bake/AssetRegistry.h"

namespace content::art {

void RegisterDotPictures(content::bake::AssetRegistry& registry);
void RegisterPiecePuzzlePictures(content::bake::AssetRegistry& registry);

}  // namespace content::art
