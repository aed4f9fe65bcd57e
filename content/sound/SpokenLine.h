#pragma once
// A line a character says: espeak-ng when it works, else the synthesised cartoon voice
// (with a log line saying why), so the bake never ends up without a voice.
#include <string>

#include "content/sound/CartoonVoice.h"
#include "content/sound/EspeakVoice.h"

namespace content::sound {

struct SpokenLine {
  std::string text;
  EspeakSettings espeak;
  CartoonSettings cartoon;
};

Samples Speak(const SpokenLine& line);

}  // namespace content::sound
