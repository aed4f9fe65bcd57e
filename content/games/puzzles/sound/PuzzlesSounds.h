#pragma once
// The puzzle games' own sounds: two gentle music loops, the cheering chimes of the dot
// game (a rising scale, one step per connection) and the pick, snap and wobble of the
// puzzle pieces.
#include "content/sound/Synth.h"

namespace content::sound {

Samples DotsTune();
Samples PuzzleTune();
// Step `step` (0-based) of the rising cheer: a bright bell with a sparkle on top.
Samples DotsCheer(int step);
Samples PiecePick();    // a soft rising "boop" as a piece is lifted
Samples PieceSnap();    // a wooden click and a happy two-note chime
Samples PieceWobble();  // a springy "boing" that falls: not there
Samples PieceBuzz();    // a short low hum that wobbles: not there either

}  // namespace content::sound
