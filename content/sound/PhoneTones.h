#pragma once
// The toy phone's sounds: a cheerful ringtone, the ringback heard while an animal's
// phone rings, keypad tones and the call start and end blips.
#include "content/sound/Synth.h"

namespace content::sound {

Samples Ringtone();  // 4 s, loops seamlessly
Samples Ringback();  // 3 s, loops: two short rings then a pause, in a two-tone chord
// The standard two-frequency keypad tone of a digit 0..9; other digits give silence.
Samples DialTone(int digit);
Samples CallStart();  // two rising bells: "connected"
Samples CallEnd();    // three soft falling beeps

}  // namespace content::sound
