#pragma once
// A sung, cartoon-like voice made from scratch: each vowel of the text becomes a syllable
// of harmonics shaped by that vowel's formants, on a bouncy pitch line. It says nothing
// clearly, but it has the rhythm and mood of the words, which is enough for an animal
// that is "talking" on the toy phone when espeak-ng is not around.
#include <string>

#include "content/sound/Synth.h"

namespace content::sound {

struct CartoonSettings {
  double pitchHz = 260;          // the voice's middle pitch
  double syllableSeconds = 0.2;  // one vowel; doubled vowels ("moo") last longer
  double formantScale = 1.2;     // above 1 sounds smaller and younger
};

Samples CartoonVoice(const std::string& text, const CartoonSettings& settings);

}  // namespace content::sound
