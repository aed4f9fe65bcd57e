#pragma once
// Registers every baked picture and the splash film. One line per picture in the files
// named after each group.
#include "content/bake/AssetRegistry.h"

namespace content::art {

// The phone, buttons, star, panel, toggles and backgrounds of the shell.
void RegisterInterfacePictures(content::bake::AssetRegistry& registry);
// One rounded tile per game of the selection screen.
void RegisterGameIcons(content::bake::AssetRegistry& registry);
// The app's own icon for the desktop, "Textures/AppIcon_<size>.png" at 48 … 512 pixels.
void RegisterAppIcons(content::bake::AssetRegistry& registry);
// Animal faces for the phone's contacts, and other emoji pictures (fruit, vehicles, toys).
void RegisterEmojiPictures(content::bake::AssetRegistry& registry);
// The incoming call's handsets and halo, and the sibling apps' icons of the selection screen.
void RegisterShellPictures(content::bake::AssetRegistry& registry);
// "StreamingAssets/Bramlet Splash Screen Portrait.mp4".
void RegisterSplashFilm(content::bake::AssetRegistry& registry);

}  // namespace content::art
