#pragma once
// Shared by the video tests: a scratch folder under the build tree, a short clip made by
// our own writer, and a catcher for log lines.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace videotest {

// <build>/test-scratch/video, created on first use.
std::filesystem::path ScratchDir();

struct ClipShape {
  int width = 64;
  int height = 96;
  int frameRate = 25;
  int frames = 25;
  bool withAudio = true;
  int audioSampleRate = 48000;
  double toneHz = 440.0;
};

// Red pictures for the first half, blue for the rest, each with a white band over the
// top quarter (so an upside-down picture shows); a steady sine tone on both channels.
bool WriteTestClip(const std::string& path, const ClipShape& shape = {});

struct Rgb {
  int r, g, b;
};
Rgb PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y);

class LogCatcher {
 public:
  LogCatcher();
  ~LogCatcher();
  bool Has(engine::LogLevel level, const std::string& part) const;

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> _lines;
  engine::Event<engine::LogLevel, const std::string&>::Id _id;
};

}  // namespace videotest
