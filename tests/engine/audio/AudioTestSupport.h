#pragma once
// Clips and log capture shared by the audio tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::audio::test {

// A clip holding one value throughout, so a mixed frame shows exactly what gain reached it.
inline std::shared_ptr<const AudioClip> Constant(double seconds, float value, int rate = 48000,
                                                 int channels = 1) {
  auto frames = static_cast<std::size_t>(seconds * rate + 0.5);
  return AudioClip::FromSamples("constant", std::vector<float>(frames * channels, value), channels, rate);
}

inline std::shared_ptr<const AudioClip> Mono(std::vector<float> samples, int rate = 48000) {
  return AudioClip::FromSamples("mono", std::move(samples), 1, rate);
}

// Collects the lines the engine logs while it lives.
class LogCapture {
 public:
  LogCapture() {
    Log::SetEchoToStderr(false);
    _id = Log::Lines().Add([this](LogLevel, const std::string& text) { lines.push_back(text); });
  }
  ~LogCapture() {
    Log::Lines().Remove(_id);
    Log::SetEchoToStderr(true);
  }
  bool Contains(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Event<LogLevel, const std::string&>::Id _id = 0;
};

}  // namespace engine::audio::test
