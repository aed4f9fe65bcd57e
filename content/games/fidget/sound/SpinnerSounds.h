#pragma once
// The spinner's sounds: two humming loops (a ball-bearing whirr, low and high), the flick
// that starts a spin, the zip of a swipe against the spin and the swish of a new spinner.
#include "content/sound/Synth.h"

namespace content::sound {

// 2 s loops that join end to start; `bright` picks the higher, airier whirr.
Samples SpinnerHum(bool bright);
Samples SpinnerFlick();
Samples SpinnerReverse();
Samples SpinnerSwap();

}  // namespace content::sound
