#pragma once
// The backing tracks the mode buttons start: short loops in C major, so whatever key the
// child plays fits, quiet enough that the child's own notes stay in front.
#include "content/sound/Synth.h"

namespace content::sound {

// 4 bars at 100 beats per minute: kick, snare and hi-hat over a walking bass.
Samples BeatTrack();
// 4 bars of 3 beats at 132 per minute: an oom-pah-pah on bass and marimba.
Samples WaltzTrack();
// 4 bars at 84 per minute: soft pad chords and a music-box ripple, for slow playing.
Samples DreamTrack();
// 4 bars at 112 per minute: a bouncy marimba tune over bass, for drumming along to.
Samples MarchTune();
// 4 bars at 96 per minute: a music-box melody over pad chords, for drumming along to.
Samples SwayTune();

}  // namespace content::sound
