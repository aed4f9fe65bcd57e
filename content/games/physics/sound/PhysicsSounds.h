#pragma once
// The physics toys' sounds: round, soft and short, so a toddler can bang away at them.
#include "content/sound/Synth.h"

namespace content::sound {

Samples BallDrop();              // a rubbery bonk on a slope
Samples BallPick();              // a little rising squeak as a ball is grabbed
Samples BallRelease();           // a falling whistle as a lifted ball is let go
Samples SwarmBuzz();             // the bees: a short friendly buzz
Samples SwarmBlub();             // the fish: two bubbles
Samples SwarmFlutter();          // the butterflies: a sprinkle of tiny bells
Samples SwarmTune();             // the swarm hub's music loop
Samples BirdChirp(int variant);  // four different tweets for a bird taking off
Samples BirdBonk(int variant);   // two soft bonks for a bird hitting a wall
Samples RocketBurst();           // a whoosh and a crackling pop

}  // namespace content::sound
