#pragma once
// The popping games' sounds: three tunes, the jelly pops and the starfish's twinkle,
// balloon and bubble pops, the pop-it's press and flip, and the spoken words of the
// balloons' and bubbles' contents.
#include "content/sound/Synth.h"

namespace content::bake {
class AssetRegistry;
}

namespace content::sound::popping {

Samples UnderSeaTune();
Samples BalloonTune();
Samples PopItTune();
Samples JellyPop(int variant);  // a wet, bubbly pop; the variants differ in pitch
Samples StarfishTwinkle();
Samples BalloonBang();  // a rubbery snap, soft enough for small ears
Samples BubblePop();
Samples PopItPress();  // the hollow "pok" of silicone
Samples PopItFlip();   // a quick whoosh

void RegisterPoppingSounds(content::bake::AssetRegistry& registry);

}  // namespace content::sound::popping
