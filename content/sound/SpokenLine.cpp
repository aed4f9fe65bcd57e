/*
 * Tries espeak first and levels and fades its result; if that fails, the error is logged and the
 * cartoon voice is returned just as generated.
 */
#include "content/sound/SpokenLine.h"

#include "engine/core/Log.h"

namespace content::sound {

Samples Speak(const SpokenLine& line) {
  std::string error;
  if (auto spoken = SpeakWithEspeak(line.text, line.espeak, error)) {
    Normalize(*spoken, 0.8f);
    FadeEdges(*spoken, 0.005);
    return *spoken;
  }
  engine::Log::Warning("Voice \"" + line.text + "\": " + error + "; using the synthesised cartoon voice");
  return CartoonVoice(line.text, line.cartoon);
}

}  // namespace content::sound
