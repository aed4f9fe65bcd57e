#pragma once
// Rate conversion for sounds that come from elsewhere (espeak-ng speaks at 22.05 kHz).
#include "content/sound/Synth.h"

namespace content::sound {

// Cubic interpolation; when lowering the rate the sound is first filtered below the new
// Nyquist frequency so nothing folds back. Length scales with the rates.
Samples Resample(const Samples& samples, int fromRate, int toRate);

}  // namespace content::sound
