#pragma once
// The interface's little sounds. All are soft and short: a toddler taps a lot, and
// nothing here may sound like a warning.
#include "content/sound/Synth.h"

namespace content::sound {

Samples ButtonClick();  // a wooden "tok"
Samples SoftError();    // two low notes stepping down, quiet and round
Samples PencilPick();   // a quick rising swish with a bright tick
Samples Pop();          // a bubble popping
Samples Chime();        // a rising four-note bell arpeggio
Samples StarSparkle();  // a shower of tiny bells for the victory star burst

}  // namespace content::sound
