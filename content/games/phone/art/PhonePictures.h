#pragma once
// The phone games' keys, digits, call screens, chat bubbles and chat emojis.
#include "content/bake/AssetRegistry.h"

namespace content::art {

void RegisterPhonePictures(content::bake::AssetRegistry& registry);

}  // namespace content::art
