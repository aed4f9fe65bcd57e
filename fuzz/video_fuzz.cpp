// The splash film's container and codecs: a damaged file opens or is refused, and plays
// to its end without harm.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzLog.h"
#include "engine/video/VideoDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietLogs();
  // The decoder reads files, as the player does.
  static const std::string path = "/tmp/wendrix-video-fuzz-" + std::to_string(::getpid()) + ".mp4";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  } else {
    return 0;
  }
  engine::video::VideoDecoder decoder;
  if (!decoder.Open(path)) return 0;
  std::vector<float> sound(2 * 1024);
  for (int i = 0; i < 60 && !decoder.EndReached(); ++i) {
    decoder.Advance(1.0 / 30);
    decoder.ReadAudio(sound.data(), 1024);
  }
  return 0;
}
