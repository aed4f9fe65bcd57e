#pragma once
// Speech from espeak-ng, run as a child process with an argument list (never through a
// shell), writing a WAV file that is read back and brought to the bake's rate.
#include <optional>
#include <string>

#include "content/sound/Synth.h"

namespace content::sound {

struct EspeakSettings {
  std::string program = "espeak-ng";  // looked up on PATH
  std::string voice = "en-us+f3";
  int pitch = 50;       // 0..99
  int speed = 150;      // words per minute
  int amplitude = 120;  // 0..200
  int wordGap = 0;      // extra pause between words, in units of 10 ms
};

// The spoken text at kSampleRate, trimmed of silence at both ends; nothing (and a reason
// in `error`) when the program is missing, fails or writes no usable sound.
std::optional<Samples> SpeakWithEspeak(const std::string& text, const EspeakSettings& settings,
                                       std::string& error);

}  // namespace content::sound
