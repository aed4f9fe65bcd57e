#pragma once
// The painting family's music and effects.
#include "content/sound/Synth.h"

namespace content::sound {

Samples PaintingTune();      // a calm, dreamy loop to paint along to
Samples TapColoringTune();   // a bouncier loop for the colouring book
Samples PageSwish();         // a soft whoosh: the next picture slides in
Samples PaintSplash();       // a wet little "blop": a part takes its colour

}  // namespace content::sound
