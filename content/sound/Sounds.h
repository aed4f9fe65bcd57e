#pragma once
// Registers every baked sound: the interface's common sounds, the toy phone's tones, the
// music and the animals' voices. One line per sound.
#include "content/bake/AssetRegistry.h"

namespace content::sound {

void RegisterSounds(content::bake::AssetRegistry& registry);

}  // namespace content::sound
