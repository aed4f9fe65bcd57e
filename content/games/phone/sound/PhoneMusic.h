#pragma once
// The phone games' own background music: short bouncy loops, quieter than the app's bed,
// so the animals' voices and the chat's pops stay in front.
#include "content/sound/Synth.h"

namespace content::sound {

// 4 bars at 132 beats per minute on marimba and bass, joining end to start.
Samples PhoneCallingTune();
// 4 bars at 108 beats per minute on music box and pad: the dinosaur's lazy sway.
Samples DinoChatTune();

}  // namespace content::sound
