#pragma once
// The fireworks games' sounds: soft booms with a shower of crackles for the bursts, a
// rising hiss with glittering bells for the fountains and a bright little pop for the
// drawn fireworks. All are rounded off and kept gentle for small ears.
#include "content/bake/AssetRegistry.h"
#include "content/sound/Synth.h"

namespace content::games::fireworks {

// A burst: a low soft thump, a puff of noise and a tail of crackles; `variant` changes
// the pitch and the crackle pattern.
sound::Samples FireworkBurst(int variant);
// A fountain: a hiss that swells and fades, with little bells sparkling on top.
sound::Samples FountainSpray(int variant);
// A short pop with a few crackles for a drawn firework.
sound::Samples DrawingPop();

void RegisterFireworksSounds(bake::AssetRegistry& registry);

}  // namespace content::games::fireworks
