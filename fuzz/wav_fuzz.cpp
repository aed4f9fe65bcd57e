// WAV decoding of every sound the app plays.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzLog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  auto clip = engine::audio::DecodeWav(std::span<const std::uint8_t>(data, size), "fuzz");
  if (clip && clip->Length() < 0) __builtin_trap();
  return 0;
}
