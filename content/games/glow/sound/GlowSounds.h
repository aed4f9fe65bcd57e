#pragma once
// The glow games' own sounds: soft and airy, so drawing with light sounds like it looks.
#include "content/sound/Synth.h"

namespace content::sound {

// A toggle or undo tap: one small glassy bell.
Samples GlowTap();
// Clearing the picture: a sweep of falling bells over a soft whoosh.
Samples GlowDelete();
// The hum of a stroke while it is drawn: a 2 s loop of a gentle shimmering chord with
// tiny bells twinkling in it, joining end to start.
Samples GlowTrailHum();
// The hub's music: 8 slow bars of music box over a warm pad, like a night-light.
Samples GlowNightTune();

}  // namespace content::sound
