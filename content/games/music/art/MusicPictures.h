#pragma once
// The pictures of the music toy: the four instruments' parts, their mode buttons, the
// toolbar's looks per instrument, the transition circle and the flying notes.
namespace content::bake {
class AssetRegistry;
}

namespace content::art {

void RegisterMusicPictures(content::bake::AssetRegistry& registry);

}  // namespace content::art
